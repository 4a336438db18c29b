// The information box (Ctrl+F12) about the task on screen.
#include "platform/Dialogs.h"
#include "tests/form/FormFixture.h"

using InfoBoxTest = FormTest;

// Compares the box's whole text, tabs and blanks included. The cases leave the level at 0, which
// the box shows as 1.
TEST_F(InfoBoxTest, ListsTheLevelTheDrawAndTheTextsOfTheTask)
{
    struct Case {
        const char* name;
        Training training;
        const char* text;
    };
    const Case cases[] = {
        { "phrase: the after-text without its leading blank", { .material = 0 },
            "\nPoziom = \t1\nLosowane = \tx\nObrazek = \tidzie_do_domu\nPrzed = \t"
            "\nWord =  \tidzie\nZa   =    \tdo domu\nBezok. =\tiść" },
        { "sentence", { .material = 1 },
            "\nPoziom = \t1\nLosowane = \tx\nObrazek = \tmama_gotuje\nPrzed = \tMama "
            "\nWord =  \tgotuje\nZa   =    \tobiad w kuchni.\nBezok. =\tgotować" },
        { "sentence group: the three rows", { .material = 2 },
            "\nPoziom = \t1\nLosowane = \tx\nObrazek = \tpies_na_kocu"
            "\n\nPrzed = \tPies \nWord =  \tje\nZa   =    \tkość."
            "\n\nPrzed = \tPotem \nWord =  \tpije\nZa   =    \twodę."
            "\n\nPrzed = \tTeraz \nWord =  \tleży\nZa   =    \tna kocu."
            "\n\nBezok. =\tjeść, pić, leżeć" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Start reuses a form that exists, so the last case's form is dropped to give each
        // material a fresh one.
        m_form.reset();
        StartTask(c.training);
        // Forgets dialogs recorded up to here, so the count below covers the key press alone.
        m_backend.ClearDialogs();

        m_backend.PressKey(VK_F12, TShiftState { ssCtrl });

        // Stops the test here on a wrong count, since the next line takes element 0 without
        // checking.
        ASSERT_EQ(m_backend.Dialogs().size(), 1u);
        const DialogRecord& box = m_backend.Dialogs()[0];
        EXPECT_EQ(box.kind, DialogKind::MessageDlg);
        EXPECT_EQ(box.type, mtInformation);
        EXPECT_EQ(box.buttons, TMsgDlgButtons() << mbCancel);
        EXPECT_EQ(box.text, c.text);
    }
}
