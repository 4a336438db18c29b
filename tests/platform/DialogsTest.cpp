/*
 * Runs message dialogs against the test backend, which records them and answers them without a
 * user. Normally a dialog is answered at once, by a scripted answer or else by its first button.
 * OpenDialog makes the backend leave dialogs open instead; queued steps then inspect the open
 * dialog and press the key that ends it. Those steps must be queued before the modal call, because
 * the call does not return until the dialog is closed.
 */
#include "platform/Dialogs.h"

#include "UiFixture.h"
#include "platform/Exceptions.h"
#include "platform/TApplication.h"
#include "platform/TButton.h"
#include "platform/TLabel.h"
#include "platform/TScreen.h"

namespace {

using uitest::UiTest;

class DialogsTest : public UiTest { };

TEST_F(DialogsTest, AMessageDialogIsRecordedAndAnsweredWithItsOnlyButton)
{
    const int answer = MessageDlg("Wartość poza zakresem: 120.\nDopuszczalny zakres to: 1 - 100.",
        mtError, TMsgDlgButtons() << mbCancel, 0);

    EXPECT_EQ(answer, mrCancel);
    ASSERT_EQ(backend.Dialogs().size(), 1u);
    const DialogRecord& d = backend.Dialogs()[0];
    EXPECT_EQ(d.kind, DialogKind::MessageDlg);
    EXPECT_EQ(d.type, mtError);
    EXPECT_TRUE(d.buttons == TMsgDlgButtons { mbCancel });
    EXPECT_EQ(d.text, AnsiString("Wartość poza zakresem: 120.\nDopuszczalny zakres to: 1 - 100."));
}

TEST_F(DialogsTest, TheScriptChoosesTheAnswers)
{
    // One scripted answer serves one dialog. The second call finds none left and falls back to its
    // first button.
    backend.AnswerNextDialog(mrNo);

    const int first = MessageDlg("?", mtConfirmation, { mbYes, mbNo }, 0);
    const int second = MessageDlg("?", mtConfirmation, { mbYes, mbNo }, 0);

    EXPECT_EQ(first, mrNo);
    EXPECT_EQ(second, mrYes); // The first button.
}

TEST_F(DialogsTest, PlainMessagesAndReportedExceptionsAreRecordedToo)
{
    // ShowMessage takes no caption of its own and uses the application's title, so the title has
    // to be set first.
    Application->SetTitle("Mirvel");

    ShowMessage("Błąd w PropertiesFromForm()!");
    Application->MessageBox("Mirvel - Błąd inicjacji klawiatury.", "Mirvel", MB_OK);
    const Exception failure("Brak pliku");
    Application->ShowException(&failure);

    ASSERT_EQ(backend.Dialogs().size(), 3u);
    EXPECT_EQ(backend.Dialogs()[0].kind, DialogKind::ShowMessage);
    EXPECT_EQ(backend.Dialogs()[0].caption, AnsiString("Mirvel"));
    EXPECT_EQ(backend.Dialogs()[0].text, AnsiString("Błąd w PropertiesFromForm()!"));
    EXPECT_EQ(backend.Dialogs()[1].kind, DialogKind::MessageBox);
    // ShowException ends the text with a full stop: "Brak pliku" is recorded as "Brak pliku.".
    EXPECT_EQ(backend.Dialogs()[2].text, AnsiString("Brak pliku."));
}

TEST_F(DialogsTest, AHostsApplicationObjectReplacesThePlatformsOwn)
{
    TApplication* own = Application;
    TApplication host(nullptr);
    host.SetTitle("Program gospodarza");
    Application = &host;

    ShowMessage("Tekst");
    // The global has to be put back before host goes out of scope, or it would point at a
    // destroyed object. It is done ahead of the checks because a failing ASSERT leaves the
    // function at once.
    Application = own;

    ASSERT_EQ(backend.Dialogs().size(), 1u);
    EXPECT_EQ(backend.Dialogs()[0].caption, AnsiString("Program gospodarza"));
}

class OpenDialog : public DialogsTest {
protected:
    OpenDialog() { backend.LeaveDialogsOpen(true); }

    // The label of the dialog that is open now.
    static TLabel* TextOf(TCustomForm* dialog)
    {
        for (int i = 0; i < dialog->ControlCount(); ++i)
            if (auto* label = dynamic_cast<TLabel*>(dialog->Controls(i)))
                return label;
        return nullptr;
    }
};

TEST_F(OpenDialog, ALeftOpenDialogTakesTheKeys)
{
    // With Yes and No but no Cancel button, Escape counts as No.
    backend.Steps.push_back([&] { backend.PressKey(VK_ESCAPE); });

    const int answer = MessageDlg("Koniec?", mtConfirmation, { mbYes, mbNo }, 0);

    EXPECT_EQ(answer, mrNo);
}

TEST_F(OpenDialog, LineBreaksAndTabsAreExpandedWhenShown)
{
    int oneLine = 0;
    int threeLines = 0;
    // One step for each dialog, in the order the dialogs open. The first measures a single line as
    // the yardstick, so the later check does not depend on the font's size. Each step also closes
    // its dialog, which lets the test go on to the next call.
    backend.Steps.push_back([&] {
        oneLine = TextOf(Screen->ActiveForm())->Height();
        backend.PressKey(VK_RETURN);
    });
    backend.Steps.push_back([&] {
        TLabel* text = TextOf(Screen->ActiveForm());
        threeLines = text->Height();
        EXPECT_GT(text->Width(), 100); // The tab stop widens the first line.
        backend.PressKey(VK_RETURN);
    });

    MessageDlg("Poziom", mtInformation, { mbCancel }, 0);
    MessageDlg("Poziom:\t\t3\nCzas:\n0:08:15", mtInformation, { mbCancel }, 0);

    // Two line breaks make three lines; the tabs may widen a line but must not add one.
    EXPECT_EQ(threeLines, 3 * oneLine);
}

TEST_F(OpenDialog, ADialogOpenedFromAModalFormStacksAboveIt)
{
    bool aboveForm = false;
    AnsiString caption;
    // OnShow runs inside ShowModal, so the message dialog's modal loop is nested in the form's.
    // Close comes after the dialog has been answered and ends the outer loop; without it ShowModal
    // would have nothing to end it.
    form->OnShow = [&](TObject*) {
        MessageDlg("Błąd alokacji pamięci!", mtError, { mbCancel }, 0);
        form->Close();
    };
    backend.Steps.push_back([&] {
        // The form must stand at index 1, right behind the dialog. The findings are stored here
        // and checked once both loops have ended.
        aboveForm = Screen->ActiveForm() != form.get() && Screen->Forms(1) == form.get();
        caption = Screen->ActiveForm()->Caption();
        backend.PressKey(VK_ESCAPE);
    });

    form->ShowModal();

    EXPECT_TRUE(aboveForm);
    // No caption was passed; this one follows from mtError.
    EXPECT_EQ(caption, AnsiString("Błąd"));
}

} // namespace
