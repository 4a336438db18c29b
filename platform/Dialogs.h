#pragma once

#include "platform/AnsiString.h"
#include "platform/Set.h"

// Modal message dialogs. Each one is a small form run modally; "\n" and "\t" in the text are
// shown as a line break and a tab stop. The headless backend records every dialog and answers it
// by script instead.

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn {
    mbYes,
    mbNo,
    mbOK,
    mbCancel,
    mbAbort,
    mbRetry,
    mbIgnore,
    mbAll,
    mbNoToAll,
    mbYesToAll,
    mbHelp
};
using TMsgDlgButtons = Set<TMsgDlgBtn>;

// Returns the modal result of the button pressed (mrCancel when closed by the close box or Esc).
int MessageDlg(const AnsiString& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx);
// A plain message with an OK button, captioned with the application's Title.
void ShowMessage(const AnsiString& Msg);

// Flags of TApplication::MessageBox.
constexpr int MB_OK = 0x00;
constexpr int MB_OKCANCEL = 0x01;
constexpr int MB_YESNO = 0x04;
constexpr int MB_ICONERROR = 0x10;
constexpr int MB_ICONWARNING = 0x30;
constexpr int MB_ICONINFORMATION = 0x40;

// One dialog as the backends see it.
enum class DialogKind { MessageDlg, ShowMessage, MessageBox };
struct DialogRecord {
    DialogKind kind { DialogKind::MessageDlg };
    TMsgDlgType type { mtInformation };
    TMsgDlgButtons buttons;
    AnsiString caption;
    AnsiString text; // As given, "\n" and "\t" unexpanded.
};

// The modal results of the buttons in the order they are shown (left to right).
int ModalResultOf(TMsgDlgBtn button);
