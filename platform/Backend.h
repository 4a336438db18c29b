#pragma once

#include "platform/Dialogs.h"
#include "platform/Keys.h"
#include "platform/Types.h"

#include <memory>
#include <optional>
#include <string>

class Surface;
class TApplication;
class TCustomForm;
class TScreen;

// Where the forms are shown and where input comes from. A backend installs itself when made and
// uninstalls when destroyed; it also makes the global Application and Screen when they are null
// (and deletes the ones it made). Without one, the first use installs the default: a window when
// a display is present, else the headless one.
class Backend {
public:
    Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;
    virtual ~Backend();

    static Backend& Current();
    static bool Installed();

    virtual TSize ScreenSize() const = 0;
    // One turn of a modal loop: input is gathered and dispatched, the screen presented. May wait
    // up to waitMs for something to happen (the next timer is due by then).
    virtual void Idle(long long waitMs) = 0;
    // Handles the input waiting now without blocking (Application->ProcessMessages).
    virtual void Pump() { }
    // A dialog is about to open: an answer (a modal result) settles it without showing it.
    virtual std::optional<int> AnswerDialog(const DialogRecord& dialog);

    // Input from the user, in screen coordinates; both backends feed these.
    void KeyDown(WORD key, TShiftState shift);
    void KeyUp(WORD key, TShiftState shift);
    void KeyPress(char key); // A typed character (Windows-1250).
    void MouseMove(int x, int y, TShiftState shift = {});
    void MouseDown(TMouseButton button, int x, int y, TShiftState shift = {});
    void MouseUp(TMouseButton button, int x, int y, TShiftState shift = {});

    // Every visible form composed as the screen shows them.
    std::unique_ptr<Surface> CaptureScreen();
    // The composed screen (or one form with its frame) as a PNG; false when it cannot be written.
    bool Screenshot(const std::string& path);
    bool Screenshot(TCustomForm* form, const std::string& path);

private:
    Backend* m_previous { nullptr };
    TApplication* m_ownApplication { nullptr };
    TScreen* m_ownScreen { nullptr };
};
