/*
 * Keeps track of the backend in use and passes input and screen pictures between it and the
 * desktop. The constructor makes the new backend current and remembers the one before, so nested
 * backends have to be destroyed in reverse order of their making. Current() installs a default on
 * first need. The input methods only turn x and y into a point where there is one and pass the
 * event to detail::Desktop.
 */
#include "platform/Backend.h"

#include "platform/Exceptions.h"
#include "platform/HeadlessBackend.h"
#include "platform/SdlBackend.h"
#include "platform/Surface.h"
#include "platform/TApplication.h"
#include "platform/TForm.h"
#include "platform/TScreen.h"
#include "platform/TTimer.h"
#include "platform/detail/Desktop.h"

#include <cstdlib>
#include <memory>

namespace {

Backend* g_current = nullptr;

std::unique_ptr<Backend>& DefaultBackend()
{
    static std::unique_ptr<Backend> backend;
    return backend;
}

bool DisplayPresent()
{
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return (display && *display) || (wayland && *wayland);
}

} // namespace

Backend::Backend()
    : m_previous(g_current)
{
    // Set before the application and screen are made, so that a call of Current() from their
    // constructors finds this backend and installs no default.
    g_current = this;
    if (!Application)
        Application = m_ownApplication = new TApplication(nullptr);
    if (!Screen)
        Screen = m_ownScreen = new TScreen(nullptr);
}

Backend::~Backend()
{
    // Only what this backend made is deleted, and the global is cleared first, so code run by the
    // deletion finds null there.
    if (Application == m_ownApplication)
        Application = nullptr;
    delete m_ownApplication;
    if (Screen == m_ownScreen)
        Screen = nullptr;
    delete m_ownScreen;
    if (g_current == this)
        g_current = m_previous;
}

Backend& Backend::Current()
{
    if (!g_current) {
        // Made first, so that they are destroyed after the default backend at exit, when the
        // application it made deletes the forms that are left.
        detail::Desktop::Current();
        TimerService::Current();
        if (DisplayPresent()) {
            try {
                DefaultBackend() = std::make_unique<SdlBackend>();
            } catch (const Exception&) {
                DefaultBackend().reset();
            }
        }
        // A backend installs itself in its constructor, and one that threw has already been taken
        // out again by ~Backend, so null here means no display or no window backend.
        if (!g_current)
            DefaultBackend() = std::make_unique<HeadlessBackend>();
    }
    return *g_current;
}

bool Backend::Installed()
{
    return g_current != nullptr;
}

std::optional<int> Backend::AnswerDialog(const DialogRecord&)
{
    return std::nullopt;
}

void Backend::KeyDown(WORD key, TShiftState shift)
{
    detail::Desktop::Current().KeyDown(key, shift);
}

void Backend::KeyUp(WORD key, TShiftState shift)
{
    detail::Desktop::Current().KeyUp(key, shift);
}

void Backend::KeyPress(char key)
{
    detail::Desktop::Current().KeyPress(key);
}

void Backend::MouseMove(int x, int y, TShiftState shift)
{
    detail::Desktop::Current().MouseMove({ x, y }, shift);
}

void Backend::MouseDown(TMouseButton button, int x, int y, TShiftState shift)
{
    detail::Desktop::Current().MouseDown(button, { x, y }, shift);
}

void Backend::MouseUp(TMouseButton button, int x, int y, TShiftState shift)
{
    detail::Desktop::Current().MouseUp(button, { x, y }, shift);
}

std::unique_ptr<Surface> Backend::CaptureScreen()
{
    const TSize size = ScreenSize();
    auto screen = std::make_unique<Surface>(size.cx, size.cy);
    detail::Desktop::Current().ComposeScreen(*screen);
    return screen;
}

bool Backend::Screenshot(const std::string& path)
{
    return CaptureScreen()->SavePng(path);
}

bool Backend::Screenshot(TCustomForm* form, const std::string& path)
{
    if (!form)
        return false;
    return detail::Desktop::Current().Render(form).SavePng(path);
}
