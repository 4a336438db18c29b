/*
 * Answers questions about the screen by forwarding them: the sizes come from the backend, while
 * the cursor, the forms, the active form and the pointer position come from the desktop. TScreen
 * keeps no state of its own for these.
 */
#include "platform/TScreen.h"

#include "platform/Backend.h"
#include "platform/Exceptions.h"
#include "platform/TForm.h"
#include "platform/detail/Desktop.h"

TScreen* Screen = nullptr;

TScreen::TScreen(TComponent* AOwner)
    : TComponent(AOwner)
{
}

int TScreen::Width() const
{
    return Backend::Current().ScreenSize().cx;
}

int TScreen::Height() const
{
    return Backend::Current().ScreenSize().cy;
}

TCursor TScreen::Cursor() const
{
    return detail::Desktop::Current().ScreenCursor();
}

void TScreen::SetCursor(TCursor value)
{
    detail::Desktop::Current().SetScreenCursor(value);
}

int TScreen::FormCount() const
{
    return static_cast<int>(detail::Desktop::Current().Forms().size());
}

TCustomForm* TScreen::Forms(int index) const
{
    const auto& forms = detail::Desktop::Current().Forms();
    Verify(index >= 0 && index < FormCount(), "form index out of range");
    // Counts from the end of the desktop's list: with three forms, index 0 gives element 2 and
    // index 2 gives element 0.
    return forms[forms.size() - 1 - static_cast<size_t>(index)];
}

TCustomForm* TScreen::ActiveForm() const
{
    return detail::Desktop::Current().ActiveForm();
}

TPoint GetCursorPos()
{
    return detail::Desktop::Current().CursorPos();
}

void SetCursorPos(const TPoint& point)
{
    detail::Desktop::Current().SetCursorPos(point);
}
