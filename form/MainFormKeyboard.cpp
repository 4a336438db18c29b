// The exercise form's on-screen keyboard: made for the settings, offered letters and placed
// above the word being answered.
#include "controls/Kbdpanel.h"
#include "engine/Cthisproperties.h"
#include "form/Cdisplaypositions.h"
#include "form/MainForm.h"
#include "platform/Dialogs.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/TShape.h"

namespace {

// Keeps at most one on-screen keyboard, which exists only while the settings need it, and moves it
// along with the word being answered. setUpKeyboard makes, keeps or deletes it and sizes its
// parent panel; placeKeyboard then runs after each input that may change the cursor or the missing
// letters. The full keyboard stays where it is: only the vowels and the scrambled letters are
// moved.
constexpr int kVowelCount = 9;

} // namespace

void TMirvelMainForm::setUpKeyboard()
{
    const CThisProperties& settings = Scenario.Properties;
    const bool needed = settings.needsKbdPanel();
    PParent->Show();
    PParent->SetBounds(0, 0, Width(), PParent->Height());
    if (!needed)
        freeKeyboard();
    if (needed && !Keyboard) {
        PParent->SetHeight(10);
        try {
            Keyboard = new TKbdPanel(PParent, BPressNotifier, BActiveNotifier, BEscapeNotifier);
            PParent->SetHeight(static_cast<int>(Keyboard->getPreferredHeight()));
            Keyboard->arrange();
            // Without a pointer device a click on a key would enter nothing: keys ignore it.
            Keyboard->setLocked(settings.Mysz + settings.Ekran == 0);
            if (settings.Samogloski)
                Keyboard->setLetters(VowelLetterSetText(), true);
        } catch (...) {
            delete Keyboard;
            Keyboard = nullptr;
            ShowMessage("Mirvel - Błąd inicjacji klawiatury.");
        }
    }
    if (Keyboard && settings.Samogloski) {
        PParent->SetBounds(
            PParent->Left(), PParent->Top(), static_cast<int>(Width() * 1.4), Height() / 14);
        Keyboard->arrange();
    }
    if (Keyboard && settings.Rozsypanka) {
        PParent->SetBounds(PParent->Left(), PParent->Top(), (3 * Width()) / 2, Height() / 14);
        Keyboard->arrange();
    }
    if (!Keyboard)
        PParent->SetHeight(0);
    if (Keyboard) {
        Scenario.Task.KbdMode = false;
        Keyboard->deactivate();
    }
    PParent->SetVisible(settings.Litery || settings.Samogloski || settings.Rozsypanka);
    clearTaskView();
}

void TMirvelMainForm::freeKeyboard()
{
    if (!Keyboard)
        return;
    PParent->SetHeight(0);
    Keyboard->deactivate();
    delete Keyboard;
    Keyboard = nullptr;
}

// Besides returning the text, this rebuilds the task's letter sets: they are all cleared and the
// given word's set is filled, a letter missing twice being added twice.
AnsiString TMirvelMainForm::missingLettersHint(int word)
{
    const std::vector<LetterOffer> offers
        = MissingLetterOffers(wordLetters(word), cellCaptions(word));
    CThisCwiczenie& task = Scenario.Task;
    task.clearLetterSets();
    for (const LetterOffer& offer : offers) {
        for (int i = 0; i < offer.Count; ++i)
            task.addToLetterSet(word, offer.Letter);
    }
    return LetterSetText(offers);
}

void TMirvelMainForm::placeKeyboard()
{
    const CThisProperties& settings = Scenario.Properties;
    if (!Keyboard || !DisplayPositions || !(settings.Rozsypanka || settings.Samogloski))
        return;
    CThisCwiczenie& task = Scenario.Task;
    const int w = task.getCurrentWord();
    // The position after the last word has no cells to stand above.
    if (w >= cellWords())
        return;
    int keysWidth = 0;
    if (settings.Rozsypanka) {
        // Must come before the width is asked for, because missingLettersHint fills the set whose
        // size is read next.
        Keyboard->setLetters(missingLettersHint(w), true);
        keysWidth = Keyboard->getKeysWidth(task.getLetterSetSize(w));
    }
    if (settings.Samogloski)
        keysWidth = Keyboard->getKeysWidth(kVowelCount);

    const CDisplayPositions& d = *DisplayPositions;
    const TShape* firstBox = SCellBoxes[0][0];
    PParent->SetTop(static_cast<int>(firstBox->Top() - 1.5 * PParent->Height()));
    // Centres the keys over the word's boxes. With rowX 500, keys 400 wide and boxes 200 wide, the
    // second form gives 500 - 100 + 10 = 410.
    int left = settings.MaterialCw == 2
        ? d.rowBeforeWidth(w) + d.boxRowWidth(w) / 2 + 20 - keysWidth / 2
        : d.rowX(w + 1) - (keysWidth - d.boxRowWidth(w)) / 2 + 10;
    const int step = firstBox->Width();
    // Shifts by whole boxes until the keys fit. On a form 1000 wide, keys of 400 at 700 with a
    // step of 80 go to 620 and then 540. A step of zero would loop forever, hence the test.
    if (step > 0) {
        while (left + keysWidth > Width() && left > 0)
            left -= step;
        while (left + keysWidth < Width() && left < 0)
            left += step;
    }
    PParent->SetLeft(left);
    Refresh();
}
