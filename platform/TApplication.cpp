/*
 * Shows errors and message boxes through the common dialog runner and lets a busy caller keep
 * timers and input going. HandleException sorts out the exception in flight and passes it to
 * ShowException, which builds the box.
 */
#include "platform/TApplication.h"

#include "platform/Backend.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/FileUtils.h"
#include "platform/TTimer.h"
#include "platform/detail/MessageForm.h"

#include <exception>

TApplication* Application = nullptr;

TApplication::TApplication(TComponent* AOwner)
    : TComponent(AOwner)
{
}

TApplication::~TApplication()
{
    // Another instance may have taken over the global pointer, and that one must stay.
    if (Application == this)
        Application = nullptr;
}

void TApplication::ShowException(const Exception* E)
{
    if (!E)
        return;
    // A message that ends in a letter or digit gets its full stop, as error boxes show it.
    AnsiString text = E->Message();
    // The cast matters where char is signed: accented letters from 0x80 up would otherwise be
    // negative and get no full stop.
    if (!text.IsEmpty() && static_cast<unsigned char>(text[text.Length()]) > '.')
        text += ".";
    detail::RunDialog({ DialogKind::MessageBox, mtError, { mbOK }, m_title, text });
}

void TApplication::HandleException(TObject*)
{
    try {
        // Rethrows the exception being handled to learn its type, so this may only be called from
        // within a catch block; with none active, throw ends the program.
        throw;
    } catch (const Exception& e) {
        ShowException(&e);
    } catch (...) {
        // A foreign exception carries no text the user could read.
        const Exception empty("");
        ShowException(&empty);
    }
}

int TApplication::MessageBox(const AnsiString& Text, const AnsiString& Caption, int Flags)
{
    TMsgDlgButtons buttons { mbOK };
    // The lowest four bits of Flags choose the buttons and the next four the icon. Values not
    // listed leave a lone OK button and the mtCustom type.
    if ((Flags & 0x0F) == MB_OKCANCEL)
        buttons = { mbOK, mbCancel };
    else if ((Flags & 0x0F) == MB_YESNO)
        buttons = { mbYes, mbNo };
    TMsgDlgType type = mtCustom;
    if ((Flags & 0xF0) == MB_ICONERROR)
        type = mtError;
    else if ((Flags & 0xF0) == MB_ICONWARNING)
        type = mtWarning;
    else if ((Flags & 0xF0) == MB_ICONINFORMATION)
        type = mtInformation;
    DialogRecord dialog { DialogKind::MessageBox, type, buttons, Caption, Text };
    return detail::RunDialog(dialog);
}

void TApplication::ProcessMessages()
{
    // Timers already due fire before the input is handled.
    TimerService::Current().FireDue();
    Backend::Current().Pump();
}

AnsiString TApplication::ExeName() const
{
    return ParamStr0();
}
