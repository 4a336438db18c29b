/*
 * Gets an answer for a dialog record, from the backend if it has one, otherwise from a form built
 * on the spot. The label's measured size and the button count decide the client size, then the
 * buttons are placed in one centred row. The label and buttons are created with the form as owner,
 * and the form is freed when RunDialog returns, after the modal result has been taken.
 */
#include "platform/detail/MessageForm.h"

#include "platform/Backend.h"
#include "platform/TApplication.h"
#include "platform/TButton.h"
#include "platform/TForm.h"
#include "platform/TLabel.h"

#include <memory>
#include <vector>

namespace detail {

namespace {

    constexpr int kMarginPx = 12;
    constexpr int kGapPx = 8;
    constexpr int kButtonWidthPx = 75;
    constexpr int kButtonHeightPx = 25;
    constexpr int kMinTextWidthPx = 120;

    AnsiString CaptionOf(const DialogRecord& dialog)
    {
        // A caption in the record wins over the one derived from the type.
        if (!dialog.caption.IsEmpty())
            return dialog.caption;
        switch (dialog.type) {
        case mtWarning:
            return "Ostrzeżenie";
        case mtError:
            return "Błąd";
        case mtInformation:
            return "Informacja";
        case mtConfirmation:
            return "Potwierdzenie";
        case mtCustom:
            break;
        }
        // Custom dialogs end up here; without an Application object the caption stays empty.
        return Application ? Application->Title() : AnsiString();
    }

    AnsiString ButtonCaption(TMsgDlgBtn button)
    {
        switch (button) {
        case mbYes:
            return "&Tak";
        case mbNo:
            return "&Nie";
        case mbOK:
            return "OK";
        case mbCancel:
            return "Anuluj";
        case mbAbort:
            return "&Przerwij";
        case mbRetry:
            return "&Ponów";
        case mbIgnore:
            return "&Ignoruj";
        case mbAll:
            return "&Wszystkie";
        case mbNoToAll:
            return "N&ie dla wszystkich";
        case mbYesToAll:
            return "T&ak dla wszystkich";
        case mbHelp:
            return "&Pomoc";
        }
        return AnsiString();
    }

    std::vector<TMsgDlgBtn> ButtonsInOrder(TMsgDlgButtons set)
    {
        std::vector<TMsgDlgBtn> out;
        // This list fixes the left-to-right order, since the set has none. Its first member
        // present also becomes the default button.
        for (TMsgDlgBtn b : { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll,
                 mbNoToAll, mbYesToAll, mbHelp })
            if (set.Contains(b))
                out.push_back(b);
        return out;
    }

} // namespace

int RunDialog(const DialogRecord& dialog)
{
    // Asked before any control exists, so an answered dialog never creates a form.
    if (std::optional<int> answer = Backend::Current().AnswerDialog(dialog))
        return *answer;

    auto form = std::make_unique<TForm>(nullptr);
    form->SetBorderStyle(bsDialog);
    form->SetPosition(poScreenCenter);
    form->SetCaption(CaptionOf(dialog));

    // Parent and caption are set before the layout below reads the label's width and height.
    auto* text = new TLabel(form.get());
    text->SetParent(form.get());
    text->SetCaption(dialog.text);
    text->SetLeft(kMarginPx);
    text->SetTop(kMarginPx);

    const std::vector<TMsgDlgBtn> kinds = ButtonsInOrder(dialog.buttons);
    const int count = static_cast<int>(kinds.size());
    // Three buttons take 3 * 75 + 2 * 8 = 241 pixels. With no buttons this is -8, which the
    // minimum text width overrides in the next step.
    const int rowWidth = count * kButtonWidthPx + (count - 1) * kGapPx;
    const int clientWidth = std::max({ text->Width(), rowWidth, kMinTextWidthPx }) + 2 * kMarginPx;
    const int buttonTop = kMarginPx + text->Height() + 2 * kGapPx;
    form->SetClientWidth(clientWidth);
    form->SetClientHeight(buttonTop + kButtonHeightPx + kMarginPx);

    // For a 241 pixel row and a narrower text, the client width is 265 and the row starts at 12,
    // the margin.
    int left = (clientWidth - rowWidth) / 2;
    for (TMsgDlgBtn kind : kinds) {
        auto* button = new TButton(form.get());
        button->SetParent(form.get());
        button->SetBounds(left, buttonTop, kButtonWidthPx, kButtonHeightPx);
        button->SetCaption(ButtonCaption(kind));
        button->SetModalResult(ModalResultOf(kind));
        button->SetDefault(kind == kinds.front());
        // A lone button, such as a single OK, is both default and cancel.
        button->SetCancel(kind == mbCancel || kind == mbNo || count == 1);
        left += kButtonWidthPx + kGapPx;
    }
    return form->ShowModal();
}

} // namespace detail
