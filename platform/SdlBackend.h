#pragma once

#include "platform/Backend.h"
#include "platform/Exceptions.h"

#include <functional>
#include <memory>

// No display answers: neither an X server nor a Wayland compositor (unless the user chose another
// video driver).
class ENoDisplay : public Exception {
public:
    using Exception::Exception;
};

// The window backend: one window shows the virtual screen, which is as large as the window and
// follows its size; keys, text and the pointer come from it. The window's title is the caption
// of the active form. Sounds go to the audio device when it opens, else to the recorder. Runs on
// the real clock unless told to use the virtual one (for tests under a virtual display), in which
// case Idle() lets no time pass by itself.
class SdlBackend : public Backend {
public:
    enum class Clock { Real, Virtual };
    enum class Window { Normal, FullScreen };

    // Raises ENoDisplay when no display answers, Exception when no window can be opened there. A
    // normal window can be resized by the user; a full-screen window covers the display, and a
    // screen of { 0, 0 } then takes the display's own size.
    explicit SdlBackend(
        TSize screen = { 1024, 768 }, Clock clock = Clock::Real, Window window = Window::Normal);
    ~SdlBackend() override;

    TSize ScreenSize() const override { return m_screen; }
    void Idle(long long waitMs) override;
    void Pump() override; // Input only: OnIdle is not called from here.

    // Draws the screen into the window now.
    void Present();
    // Reads back what the window shows and writes it as a PNG; false on failure.
    bool ScreenshotWindow(const std::string& path);
    // Whether the user asked to close the window.
    bool QuitRequested() const;
    // Why the sounds go to the recorder instead of the audio device; empty when they play.
    const AnsiString& SoundError() const { return m_soundError; }
    // The smallest size the user can make the window.
    void SetMinimumSize(TSize size);

    // Synthetic input for a script that drives the window: the events join the window's own
    // queue and the next Idle() handles them like the user's. Key names are SDL's ("Escape",
    // "F11", "Return", "A"); the shift state goes with the key as its modifiers, no separate
    // Ctrl or Shift key is pressed. A key brings no typed character with it.
    static bool IsKeyName(const std::string& name);
    bool PushKey(const std::string& name, TShiftState shift); // False for an unknown name.
    // A left click at a point of the screen (as the window's screenshots show it).
    void PushClick(int x, int y);
    // Asks for a new size of the window, as the user's dragging of its edge does; the screen
    // follows when the window has it.
    void PushResize(int width, int height);

    // Called by every Idle() after the input was handled: a script that drives a window run
    // (and, on the virtual clock, moves the time) hooks in here.
    std::function<void()> OnIdle;

private:
    struct Impl;

    // Presents the screen when it changed, then waits up to waitMs for input and dispatches it.
    void HandleEvents(long long waitMs);
    // The window got a new size: so does the screen, and the forms that fill it.
    void Resize(TSize size);
    // Shows the whole composed screen again (the window's contents were lost or resized).
    void ShowAll();

    TSize m_screen;
    AnsiString m_soundError;
    std::unique_ptr<Impl> m_impl;
};
