#include "platform/Dialogs.h"

#include "platform/TApplication.h"
#include "platform/UiTypes.h"
#include "platform/detail/MessageForm.h"

int MessageDlg(const AnsiString& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int)
{
    if (Buttons.Empty())
        Buttons = { mbOK };
    return detail::RunDialog({ DialogKind::MessageDlg, DlgType, Buttons, AnsiString(), Msg });
}

void ShowMessage(const AnsiString& Msg)
{
    const AnsiString title = Application ? Application->Title() : AnsiString();
    detail::RunDialog({ DialogKind::ShowMessage, mtCustom, { mbOK }, title, Msg });
}

int ModalResultOf(TMsgDlgBtn button)
{
    switch (button) {
    case mbYes:
        return mrYes;
    case mbNo:
        return mrNo;
    case mbOK:
        return mrOk;
    case mbCancel:
        return mrCancel;
    case mbAbort:
        return mrAbort;
    case mbRetry:
        return mrRetry;
    case mbIgnore:
        return mrIgnore;
    case mbAll:
        return mrAll;
    case mbNoToAll:
        return mrNoToAll;
    case mbYesToAll:
        return mrYesToAll;
    case mbHelp:
        break;
    }
    return mrNone;
}
