/*
 * Types into a focused edit through the backend and checks the text that results, the count of
 * OnChange calls and the editing keys. The form is shown at the end of the fixture's constructor,
 * so a test can send keys at once.
 */
#include "platform/TEdit.h"

#include "UiFixture.h"

namespace {

using uitest::UiTest;

class TEditTest : public UiTest {
protected:
    TEditTest()
    {
        edit = new TEdit(form.get());
        edit->SetParent(form.get());
        edit->SetBounds(10, 10, 80, 21);
        edit->OnChange = [this](TObject*) { ++changes; };
        form->Show(); // The edit gets the focus, its text selected.
    }

    TEdit* edit;
    int changes { 0 };
};

TEST_F(TEditTest, TypingReplacesTheSelectionThenInserts)
{
    edit->SetText("old");
    edit->SelectAll();
    // Only the typing is to be counted: the first character replaces "old" and the next two are
    // inserted, three changes in all.
    changes = 0;

    backend.TypeText("12a");

    EXPECT_EQ(edit->Text(), AnsiString("12a"));
    EXPECT_EQ(changes, 3);
}

TEST_F(TEditTest, BackspaceAndDeleteRemoveAroundTheCaret)
{
    backend.TypeText("3:05");
    // The caret goes before the 5, so backspace removes the 0 and leaves "3:5". Home and Delete
    // then take the 3.
    backend.PressKey(VK_LEFT);
    backend.KeyPress('\b');
    backend.PressKey(VK_HOME);
    backend.PressKey(VK_DELETE);

    EXPECT_EQ(edit->Text(), AnsiString(":5"));
}

TEST_F(TEditTest, PolishLettersArriveAsTheirOwnBytes)
{
    backend.KeyPress('\xB9'); // ą in Windows-1250.
    backend.TypeText(" 7 ");

    EXPECT_EQ(edit->Text(), AnsiString("ą 7 "));
}

TEST_F(TEditTest, AReadOnlyEditIgnoresTyping)
{
    edit->SetText("5");
    edit->SetReadOnly(true);

    backend.TypeText("9");

    EXPECT_EQ(edit->Text(), AnsiString("5"));
}

TEST_F(TEditTest, AFlatEditIsLowerThanASunkenOne)
{
    TEdit flat(nullptr);
    const int sunken = flat.Height();

    flat.SetCtl3D(false);

    EXPECT_EQ(flat.Height(), sunken - 2);
}

} // namespace
