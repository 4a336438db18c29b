#pragma once

#include "platform/Backend.h"

#include <functional>
#include <memory>

// The window backend: one window shows the composed virtual screen; keys, text and the pointer
// come from it. Runs on the real clock unless told to use the virtual one (for tests under a
// virtual display), in which case Idle() lets no time pass by itself.
class SdlBackend : public Backend {
public:
    enum class Clock { Real, Virtual };
    enum class Window { Normal, FullScreen };

    // Raises Exception when no window can be opened. A full-screen window covers the display and
    // shows the screen scaled to it; a screen of { 0, 0 } then takes the display's own size.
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

    // Synthetic input for a script that drives the window: the events join the window's own
    // queue and the next Idle() handles them like the user's. Key names are SDL's ("Escape",
    // "F11", "Return", "A"); the shift state goes with the key as its modifiers, no separate
    // Ctrl or Shift key is pressed. A key brings no typed character with it.
    static bool IsKeyName(const std::string& name);
    bool PushKey(const std::string& name, TShiftState shift); // False for an unknown name.
    // A left click at a point of the screen (as the window's screenshots show it).
    void PushClick(int x, int y);

    // Called by every Idle() after the input was handled: a script that drives a window run
    // (and, on the virtual clock, moves the time) hooks in here.
    std::function<void()> OnIdle;

private:
    struct Impl;

    // Presents the screen when it changed, then waits up to waitMs for input and dispatches it.
    void HandleEvents(long long waitMs);

    TSize m_screen;
    std::unique_ptr<Impl> m_impl;
};
