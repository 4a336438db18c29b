#pragma once

#include "platform/Backend.h"

#include <memory>

// The window backend: one window shows the composed virtual screen; keys, text and the pointer
// come from it. Runs on the real clock unless told to use the virtual one (for tests under a
// virtual display), in which case Idle() lets no time pass by itself.
class SdlBackend : public Backend {
public:
    enum class Clock { Real, Virtual };

    // Raises Exception when no window can be opened.
    explicit SdlBackend(TSize screen = { 1024, 768 }, Clock clock = Clock::Real);
    ~SdlBackend() override;

    TSize ScreenSize() const override { return m_screen; }
    void Idle(long long waitMs) override;
    void Pump() override { Idle(0); }

    // Draws the screen into the window now.
    void Present();
    // Reads back what the window shows and writes it as a PNG; false on failure.
    bool ScreenshotWindow(const std::string& path);
    // Whether the user asked to close the window.
    bool QuitRequested() const;

private:
    struct Impl;

    TSize m_screen;
    std::unique_ptr<Impl> m_impl;
};
