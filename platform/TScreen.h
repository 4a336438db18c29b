#pragma once

#include "platform/TComponent.h"
#include "platform/Types.h"

class TCustomForm;

// The screen the forms stand on: its size (the backend's virtual screen) and the global cursor.
// The global Screen may be replaced by a host; the platform's own one is made with the backend.
class TScreen : public TComponent {
public:
    explicit TScreen(TComponent* AOwner);

    AnsiString ClassName() const override { return "TScreen"; }

    int Width() const;
    int Height() const;
    // crNone hides the pointer over every form.
    TCursor Cursor() const;
    void SetCursor(TCursor value);
    int FormCount() const;
    TCustomForm* Forms(int index) const; // Topmost first.
    TCustomForm* ActiveForm() const; // The form that gets the keys, or null.
};

extern TScreen* Screen;

// The pointer position in screen coordinates, kept by every real or injected pointer event.
TPoint GetCursorPos();
void SetCursorPos(const TPoint& point);
