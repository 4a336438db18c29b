// The pace dialog of unit UntControlPanel.
#include "controls/UntControlPanel.h"
#include "platform/TButton.h"
#include "platform/TForm.h"
#include "platform/TGroupBox.h"
#include "platform/TLabel.h"
#include "platform/TRadioButton.h"

#include <array>

// Builds the whole dialog in code, blocks in ShowModal and only then reads the choice back from
// the radio buttons. The way the dialog was closed plays no part in the result.
int ShowSpeedDialog(TComponent* owner, int pace)
{
    constexpr int kPaces = 3;
    auto* form = new TForm(owner);
    form->SetBounds(form->Left(), form->Top(), 200, 185);
    form->SetPosition(poScreenCenter);
    form->SetCaption("Przyspieszenie");
    form->SetBorderStyle(bsDialog);

    auto* label = new TLabel(form);
    label->SetParent(form);
    label->SetBounds(8, 8, 177, 20);
    label->SetCaption("Określ tempo zadania:");

    auto* box = new TGroupBox(form);
    box->SetParent(form);
    box->SetLeft(8);
    box->SetTop(28);
    box->SetHeight(85);
    // Left has to be set before this line reads it: 200 - 3 * 8 gives 176, so the box runs from 8
    // to 184.
    box->SetWidth(form->Width() - 3 * box->Left());
    box->SetCaption("Tempo");

    const char* const kCaptions[kPaces] = { "wolne (domyślne)", "normalne", "szybkie" };
    std::array<TRadioButton*, kPaces> radios {};
    for (int i = 0; i < kPaces; ++i) {
        radios[i] = new TRadioButton(box);
        radios[i]->SetParent(box);
        radios[i]->SetLeft(28);
        radios[i]->SetTop(18 + 20 * i);
        radios[i]->SetCaption(kCaptions[i]);
    }

    // No Cancel button: Esc leaves the dialog open, and the close box keeps the choice.
    auto* ok = new TButton(form);
    ok->SetParent(form);
    ok->SetBounds(100, 120, 82, 30);
    ok->SetCaption("OK");
    ok->SetDefault(true);
    ok->SetModalResult(mrOk);

    // Paces count from 1 and the array from 0: pace 2 checks radios[1], "normalne". With nothing
    // checked, the result can stay 0.
    if (pace >= 1 && pace <= kPaces)
        radios[pace - 1]->SetChecked(true);

    form->ShowModal();

    // Read while the radio buttons still exist; the modal result is not consulted.
    int result = 0;
    for (int i = 0; i < kPaces && result == 0; ++i) {
        if (radios[i]->Checked())
            result = i + 1;
    }
    // The radio buttons go before the box that owns them, and the form goes last, after everything
    // it owns.
    delete label;
    for (TRadioButton* radio : radios)
        delete radio;
    delete box;
    delete ok;
    delete form;
    return result;
}
