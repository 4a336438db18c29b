#include "platform/SdlBackend.h"

#include "platform/Exceptions.h"
#include "platform/SdlAudioOutput.h"
#include "platform/Sound.h"
#include "platform/Surface.h"
#include "platform/TApplication.h"
#include "platform/TDateTime.h"
#include "platform/TForm.h"
#include "platform/detail/Desktop.h"

#include <SDL2/SDL.h>
#include <cairo.h>

#include <cstdlib>
#include <vector>

namespace {

constexpr double kVirtualStartDays = 45000.5; // 2023-03-14 noon: any fixed day serves.

WORD KeyFromSdl(SDL_Keycode key)
{
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<WORD>('A' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<WORD>('0' + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<WORD>(VK_F1 + (key - SDLK_F1));
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return static_cast<WORD>(VK_NUMPAD1 + (key - SDLK_KP_1));
    switch (key) {
    case SDLK_BACKSPACE:
        return VK_BACK;
    case SDLK_TAB:
        return VK_TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return VK_RETURN;
    case SDLK_PAUSE:
        return VK_PAUSE;
    case SDLK_ESCAPE:
        return VK_ESCAPE;
    case SDLK_SPACE:
        return VK_SPACE;
    case SDLK_PAGEUP:
        return VK_PRIOR;
    case SDLK_PAGEDOWN:
        return VK_NEXT;
    case SDLK_END:
        return VK_END;
    case SDLK_HOME:
        return VK_HOME;
    case SDLK_LEFT:
        return VK_LEFT;
    case SDLK_UP:
        return VK_UP;
    case SDLK_RIGHT:
        return VK_RIGHT;
    case SDLK_DOWN:
        return VK_DOWN;
    case SDLK_INSERT:
        return VK_INSERT;
    case SDLK_DELETE:
        return VK_DELETE;
    case SDLK_KP_0:
        return VK_NUMPAD0;
    case SDLK_KP_MULTIPLY:
        return VK_MULTIPLY;
    case SDLK_KP_PLUS:
        return VK_ADD;
    case SDLK_KP_MINUS:
        return VK_SUBTRACT;
    case SDLK_KP_DIVIDE:
        return VK_DIVIDE;
    case SDLK_KP_PERIOD:
        return VK_DECIMAL;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return VK_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return VK_CONTROL;
    case SDLK_LALT:
    case SDLK_RALT:
    case SDLK_MODE:
        return VK_MENU;
    default:
        return 0;
    }
}

// Both Alt keys and AltGr are Alt alone, so Alt+letter arrives as a plain key-down; a Ctrl that
// comes with AltGr (as some layouts send it) is dropped.
TShiftState ShiftFromSdl(Uint16 mod)
{
    TShiftState shift;
    if (mod & KMOD_SHIFT)
        shift << ssShift;
    if (mod & (KMOD_ALT | KMOD_MODE))
        shift << ssAlt;
    if ((mod & KMOD_CTRL) && !(mod & (KMOD_RALT | KMOD_MODE)))
        shift << ssCtrl;
    return shift;
}

TMouseButton ButtonFromSdl(Uint8 button)
{
    if (button == SDL_BUTTON_RIGHT)
        return mbRight;
    if (button == SDL_BUTTON_MIDDLE)
        return mbMiddle;
    return mbLeft;
}

} // namespace

struct SdlBackend::Impl {
    SDL_Window* window { nullptr };
    std::unique_ptr<Surface> screen;
    std::string title;
    bool virtualClock { false };
    bool quit { false };
    bool cursorHidden { false };
    bool audioOpen { false };

    // The window's own surface; null when SDL cannot give one.
    SDL_Surface* WindowSurface() const { return SDL_GetWindowSurface(window); }
    // Copies a rectangle of the composed screen into the window's surface.
    void Copy(SDL_Surface* target, const TRect& r) const;
};

void SdlBackend::Impl::Copy(SDL_Surface* target, const TRect& r) const
{
    const TRect area = IntersectRect(
        r, { 0, 0, std::min(screen->Width(), target->w), std::min(screen->Height(), target->h) });
    if (area.IsEmpty())
        return;
    const auto* from = reinterpret_cast<const Uint8*>(screen->Pixels())
        + static_cast<std::ptrdiff_t>(area.Top) * screen->Stride() + area.Left * 4;
    auto* to = static_cast<Uint8*>(target->pixels)
        + static_cast<std::ptrdiff_t>(area.Top) * target->pitch
        + area.Left * target->format->BytesPerPixel;
    SDL_ConvertPixels(area.Width(), area.Height(), SDL_PIXELFORMAT_ARGB8888, from, screen->Stride(),
        target->format->format, to, target->pitch);
}

SdlBackend::SdlBackend(TSize screen, Clock clock, Window window)
    : m_screen(screen)
    , m_impl(std::make_unique<Impl>())
{
    // Only a real display: without one SDL would fall back to a window nobody sees. A driver the
    // user chose is left alone.
    // Wayland only where a compositor is named: its library complains on every other machine.
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    SDL_SetHintWithPriority(
        SDL_HINT_VIDEODRIVER, wayland && *wayland ? "x11,wayland" : "x11", SDL_HINT_DEFAULT);
    // One picture to show needs no OpenGL (nor its threads and libraries).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw ENoDisplay(AnsiString::FromUtf8(SDL_GetError()));
    Uint32 flags = SDL_WINDOW_SHOWN;
    if (window == Window::FullScreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_DisplayMode display;
        if ((screen.cx <= 0 || screen.cy <= 0) && SDL_GetDesktopDisplayMode(0, &display) == 0)
            screen = { display.w, display.h };
    } else {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    if (screen.cx <= 0 || screen.cy <= 0) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Exception("No window: the display's size is unknown");
    }
    m_impl->window = SDL_CreateWindow(
        "Mirvel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, screen.cx, screen.cy, flags);
    if (m_impl->window)
        SDL_GetWindowSize(m_impl->window, &screen.cx, &screen.cy);
    if (!m_impl->window || !m_impl->WindowSurface()) {
        const std::string error = SDL_GetError();
        if (m_impl->window)
            SDL_DestroyWindow(m_impl->window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Exception(AnsiString::FromUtf8("No window: " + error));
    }
    m_screen = screen;
    SDL_StartTextInput();
    m_impl->screen = std::make_unique<Surface>(screen.cx, screen.cy);
    m_impl->virtualClock = clock == Clock::Virtual;
    if (m_impl->virtualClock)
        PlatformClock::Current().UseVirtual(kVirtualStartDays);
    try {
        auto audio = std::make_unique<SdlAudioOutput>();
        // The dummy driver takes the samples and plays nothing: the user hears no sound.
        if (const char* driver = SDL_GetCurrentAudioDriver();
            driver && SDL_strcmp(driver, "dummy") == 0)
            throw Exception("no audio device: the dummy driver plays nothing");
        SoundService::Current().SetOutput(std::move(audio));
        m_impl->audioOpen = true;
    } catch (const Exception& e) {
        m_soundError = e.Message();
    }
}

SdlBackend::~SdlBackend()
{
    if (m_impl->audioOpen)
        SoundService::Current().SetOutput(nullptr);
    if (m_impl->virtualClock)
        PlatformClock::Current().UseSystem();
    SDL_StopTextInput();
    SDL_DestroyWindow(m_impl->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlBackend::SetMinimumSize(TSize size)
{
    SDL_SetWindowMinimumSize(m_impl->window, size.cx, size.cy);
}

void SdlBackend::Present()
{
    detail::Desktop& desktop = detail::Desktop::Current();
    const bool hide = desktop.ScreenCursor() == crNone;
    if (hide != m_impl->cursorHidden) {
        SDL_ShowCursor(hide ? SDL_DISABLE : SDL_ENABLE);
        m_impl->cursorHidden = hide;
    }
    const TCustomForm* active = desktop.ActiveForm();
    AnsiString caption = active ? active->Caption() : AnsiString();
    if (caption.IsEmpty() && Application)
        caption = Application->Title();
    const std::string title = caption.ToUtf8();
    if (title != m_impl->title) {
        SDL_SetWindowTitle(m_impl->window, title.c_str());
        m_impl->title = title;
    }
    desktop.ComposeScreen(*m_impl->screen);
    SDL_Surface* target = m_impl->WindowSurface();
    if (!target)
        return;
    std::vector<SDL_Rect> rects;
    for (const TRect& changed : desktop.TakeScreenChanges()) {
        const TRect r = IntersectRect(changed, { 0, 0, target->w, target->h });
        if (r.IsEmpty())
            continue;
        m_impl->Copy(target, r);
        rects.push_back({ r.Left, r.Top, r.Width(), r.Height() });
    }
    if (!rects.empty())
        SDL_UpdateWindowSurfaceRects(m_impl->window, rects.data(), static_cast<int>(rects.size()));
}

void SdlBackend::ShowAll()
{
    SDL_Surface* target = m_impl->WindowSurface();
    if (!target)
        return;
    m_impl->Copy(target, { 0, 0, m_screen.cx, m_screen.cy });
    SDL_UpdateWindowSurface(m_impl->window);
}

void SdlBackend::Resize(TSize size)
{
    if (size.cx <= 0 || size.cy <= 0 || (size.cx == m_screen.cx && size.cy == m_screen.cy))
        return;
    m_screen = size;
    m_impl->screen = std::make_unique<Surface>(size.cx, size.cy);
    detail::Desktop::Current().ScreenResized(size);
}

void SdlBackend::Idle(long long waitMs)
{
    HandleEvents(waitMs);
    if (OnIdle)
        OnIdle();
}

void SdlBackend::Pump()
{
    HandleEvents(0);
}

void SdlBackend::HandleEvents(long long waitMs)
{
    const detail::Desktop& desktop = detail::Desktop::Current();
    if (desktop.ScreenDirty() || desktop.ScreenChangesPending())
        Present();
    SDL_Event event;
    const int timeout = m_impl->virtualClock ? 0 : static_cast<int>(std::max(0LL, waitMs));
    if (!SDL_WaitEventTimeout(&event, timeout))
        return;
    do {
        switch (event.type) {
        case SDL_QUIT:
            m_impl->quit = true;
            if (TCustomForm* form = detail::Desktop::Current().ActiveForm())
                form->Close();
            break;
        case SDL_KEYDOWN: {
            const WORD key = KeyFromSdl(event.key.keysym.sym);
            if (!key)
                break;
            KeyDown(key, ShiftFromSdl(event.key.keysym.mod));
            // The characters that come with no text input event.
            if (key == VK_BACK || key == VK_RETURN || key == VK_ESCAPE || key == VK_TAB)
                KeyPress(static_cast<char>(key));
            break;
        }
        case SDL_KEYUP:
            if (const WORD key = KeyFromSdl(event.key.keysym.sym))
                KeyUp(key, ShiftFromSdl(event.key.keysym.mod));
            break;
        case SDL_TEXTINPUT: {
            const AnsiString text = AnsiString::FromUtf8(event.text.text);
            for (int i = 1; i <= text.Length(); ++i)
                KeyPress(text[i]);
            break;
        }
        case SDL_MOUSEMOTION:
            MouseMove(event.motion.x, event.motion.y, ShiftFromSdl(SDL_GetModState()));
            break;
        case SDL_MOUSEBUTTONDOWN:
            MouseDown(ButtonFromSdl(event.button.button), event.button.x, event.button.y,
                ShiftFromSdl(SDL_GetModState()));
            break;
        case SDL_MOUSEBUTTONUP:
            MouseUp(ButtonFromSdl(event.button.button), event.button.x, event.button.y,
                ShiftFromSdl(SDL_GetModState()));
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                Resize({ event.window.data1, event.window.data2 });
                Present();
                ShowAll();
            } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                Present();
                ShowAll();
            }
            break;
        default:
            break;
        }
    } while (SDL_PollEvent(&event));
}

bool SdlBackend::ScreenshotWindow(const std::string& path)
{
    Present();
    SDL_Surface* shown = m_impl->WindowSurface();
    if (!shown)
        return false;
    const int w = shown->w;
    const int h = shown->h;
    std::vector<std::uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    if (SDL_ConvertPixels(w, h, shown->format->format, shown->pixels, shown->pitch,
            SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4)
        != 0)
        return false;
    for (std::uint32_t& p : pixels)
        p |= 0xFF000000u; // The window has no alpha of its own.
    cairo_surface_t* image = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, w, h, w * 4);
    const bool ok = cairo_surface_write_to_png(image, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(image);
    return ok;
}

bool SdlBackend::QuitRequested() const
{
    return m_impl->quit;
}

bool SdlBackend::IsKeyName(const std::string& name)
{
    return SDL_GetKeyFromName(name.c_str()) != SDLK_UNKNOWN;
}

bool SdlBackend::PushKey(const std::string& name, TShiftState shift)
{
    const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
    if (key == SDLK_UNKNOWN)
        return false;
    SDL_Event event {};
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    Uint16 mod = KMOD_NONE;
    if (shift.Contains(ssShift))
        mod |= KMOD_LSHIFT;
    if (shift.Contains(ssCtrl))
        mod |= KMOD_LCTRL;
    if (shift.Contains(ssAlt))
        mod |= KMOD_LALT;
    event.key.keysym.mod = mod;
    for (const Uint32 type : { SDL_KEYDOWN, SDL_KEYUP }) {
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&event);
    }
    return true;
}

void SdlBackend::PushClick(int x, int y)
{
    // The window shows the screen unscaled: its points are the screen's.
    SDL_Event event {};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    SDL_PushEvent(&event);
    for (const Uint32 type : { SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP }) {
        event = SDL_Event {};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }
}

void SdlBackend::PushResize(int width, int height)
{
    SDL_SetWindowSize(m_impl->window, width, height);
}
