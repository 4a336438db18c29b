#include "controls/UntControlPanel.h"

#include "controls/Cclock.h"
#include "controls/detail/Trunc.h"
#include "platform/TBrush.h"
#include "platform/TCanvas.h"
#include "platform/TFont.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TPen.h"

#include <iterator>
#include <optional>

namespace {

constexpr TColor kStripColour = 0xD3AA85; // A greyish blue.
constexpr TColor kInfoColour = 0xD1A883; // A shade darker than the strip.
constexpr TColor kLayoutFace = clLime;
constexpr TColor kPressedFace = clYellow;
constexpr TColor kReleasedFace = clWhite;
constexpr int kFaceInset = 3;
constexpr int kBannerMarginShares = 7; // The banner may take W - 7 m W: 58 % of the strip.
constexpr int kInfoRows = 7;
constexpr int kInfoLeft = 8;
constexpr int kLevelNumberScale = 4; // The level number is four times the rows' size.
const char* const kSizingText = "PROSZĘ POPRAWIĆ";
const char* const kSpeakerEntry = "std\\_głośnik.bmp";

struct Verdict {
    const char* caption;
    TColor colour;
};
// Indexed by BannerCode.
const Verdict kVerdicts[] = {
    { "DOBRZE", clGreen },
    { "ŹLE", clRed },
    { "MINĄŁ CZAS", clBlack },
    { "PROSZĘ POPRAWIĆ", clBlack },
    { "PRAWIDŁOWE WYKONANIE", clBlack },
};
static_assert(std::size(kVerdicts) == kNoBanner, "one verdict for each BannerCode");

// The slots of setButtonClick: indexes of ButtonSlots, -1 for the loudspeaker.
constexpr int kClickSlots[] = { kSlotDobrze, kSlotZle, kSlotMinalCzas, -1, kSlotDalej, kSlotTak,
    kSlotNie, kSlotGotowe, kSlotNext };

struct InfoRowLooks {
    const char* font;
    int size;
    bool bold;
};

// The fitting ends a size above the last that fitted, and at small sizes one size is a large
// step. For a caption that outgrew its button, a limit below maxW at which it stops a size lower
// (the least of them); 0 when every caption is within its button or can grow no smaller.
int NarrowerLimit(const std::array<ControlButton*, 4>& buttons, int maxW)
{
    int limit = 0;
    for (ControlButton* button : buttons) {
        if (!button)
            continue;
        TCanvas* canvas = button->Canvas();
        const int size = canvas->Font()->Size();
        if (size <= 1 || canvas->TextExtent(button->Caption()).cx <= button->Width())
            continue;
        canvas->Font()->SetSize(size - 1);
        const int smaller = canvas->TextExtent(button->Caption() + ".").cx;
        canvas->Font()->SetSize(size);
        if (smaller < maxW && (limit == 0 || smaller < limit))
            limit = smaller;
    }
    return limit;
}

} // namespace

ControlButton::ControlButton(TComponent* AOwner)
    : TSpeedButton(AOwner)
{
    constexpr int kWidth = 100;
    constexpr int kHeight = 20;
    SetColor(clBtnFace);
    SetBounds(Left(), Top(), kWidth, kHeight);
}

ControlButton::~ControlButton() = default;

// fitCaptions leaves the size it finds in the canvas font and size 1 in Font. If each change of
// Font were copied to the canvas, setting a caption colour would shrink the text to size 1.
void ControlButton::FontChanged()
{
    TGraphicControl::FontChanged(); // Not the speed button's, which copies Font to the canvas.
}

void ControlButton::Paint()
{
    TCanvas* canvas = Canvas();
    canvas->Brush()->SetColor(Color());
    canvas->Brush()->SetStyle(bsSolid);
    canvas->FillRect(Rect(kFaceInset, kFaceInset, Width() - kFaceInset, Height() - kFaceInset));
    // The solid brush is still set, so the text cell takes the face colour.
    const int x = (Width() - canvas->TextWidth(Caption())) / 2;
    const int y = (Height() - canvas->TextHeight(Caption())) / 2;
    canvas->TextOut(x, y, Caption());
    canvas->Pen()->SetColor(BorderColor);
    canvas->Pen()->SetWidth(BorderWidth);
    canvas->Pen()->SetStyle(psSolid);
    // Rectangle also fills its inside with the brush, so without the clear style the border would
    // cover the caption.
    canvas->Brush()->SetStyle(bsClear);
    // A pen is centred on its line, so the outline moves in by half the width: a border of 4 is
    // drawn 2 pixels in and stays inside the button.
    const int b = BorderWidth / 2;
    canvas->Rectangle(b, b, Width() - b, Height() - b);
}

ControlPanel::ControlPanel(TComponent* owner, const AnsiString& dataFile)
    : TPanel(owner)
    , ResDat(dataFile)
{
    SetBevelWidth(1);
    SetBevelInner(bvRaised);
    SetBevelOuter(bvSpace);
    SetColor(kStripColour);
    // A new panel has no children yet, so this just sets the slots and pointers to null.
    clearControls();
}

// The controls go before ResDat closes: the dial reads its tiles through it.
ControlPanel::~ControlPanel()
{
    clearControls();
}

void ControlPanel::clearControls()
{
    // Each deletion takes the control off the child list, which is what ends the loop. The labels
    // of the information box are owned by that box and go with it, so their pointers are cleared
    // below as well.
    while (ControlCount() > 0)
        delete Controls(ControlCount() - 1);
    ButtonSlots.fill(nullptr);
    Speaker = nullptr;
    Dial = nullptr;
    ResultBanner = nullptr;
    PanelInfo = nullptr;
    for (TLabel** label : infoLabels())
        *label = nullptr;
}

// Gives the addresses of the members, not their values, so that clearControls can null them
// through the same list that applyInfoMode reads.
std::array<TLabel**, 13> ControlPanel::infoLabels()
{
    return { &LabelNazwa, &LabelModuleName, &LabelCzasMiniony, &LabelTimeExpired,
        &LabelCzasPozostaly, &LabelTimeLeft, &LabelPoziomTrudn, &LabelLevel, &LabelPoprawne,
        &LabelCorrect, &LabelBledne, &LabelFailed, &LabelLevelNumber };
}

void ControlPanel::buildLayout(
    int type, bool speaker, bool clock, int percent, bool boldResult, bool boldCaptions)
{
    constexpr int kLeastPercent = 10;
    clearControls();
    // These settings are stored before the build because it reads them: a percent of 5 is planned
    // as 10, and fitCaptions looks at BoldCaptions. BoldResult waits for showResult.
    ButtonAreaPercent = std::max(percent, kLeastPercent);
    BoldResult = boldResult;
    BoldCaptions = boldCaptions;
    buildPlannedLayout(type, speaker, clock);
}

void ControlPanel::buildPlannedLayout(int type, bool speaker, bool clock)
{
    const StripLayoutPlan plan
        = PlanStripLayout(type, Width(), Height(), ButtonAreaPercent, speaker, clock);
    if (!plan.Known)
        return;
    if (plan.Dial) {
        Dial = new CClock(this, &ResDat);
        Dial->setParent(this);
        Dial->setSize(plan.IconSide);
        Dial->SetLeft(plan.Dial->Left);
        Dial->SetTop(plan.Dial->Top);
    }
    if (plan.Speaker) {
        Speaker = new TImage(this);
        Speaker->SetParent(this);
        Speaker->SetStretch(true);
        Speaker->SetBounds(
            plan.Speaker->Left, plan.Speaker->Top, plan.Speaker->Width, plan.Speaker->Height);
        ResDat.loadPicture(kSpeakerEntry, Speaker, false); // A missing entry leaves it blank.
    }
    for (const StripButtonPlan& button : plan.Buttons)
        makeButton(button);

    std::array<ControlButton*, 4> fitted {};
    for (size_t i = 0; i < fitted.size(); ++i)
        fitted[i] = plan.FitSlots[i] >= 0 ? ButtonSlots[plan.FitSlots[i]] : nullptr;
    int maxW = plan.FitMaxWidth;
    do {
        if (plan.FitFour)
            fitCaptions4(fitted[0], fitted[1], fitted[2], fitted[3], maxW, plan.FitMaxHeight);
        else
            fitCaptions3(fitted[0], fitted[1], fitted[2], maxW, plan.FitMaxHeight);
        maxW = plan.FitWithinButtons ? NarrowerLimit(fitted, maxW) : 0;
    } while (maxW > 0);
    if (plan.DalejTakesMinalCzasSize) {
        ControlButton* minalCzas = ButtonSlots[kSlotMinalCzas];
        ButtonSlots[kSlotDalej]->Canvas()->Font()->SetSize(minalCzas->Canvas()->Font()->Size());
    }
    if (plan.PressColours) {
        for (ControlButton* button : ButtonSlots) {
            if (!button)
                continue;
            button->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
                ButtonMouseDown(s, b, sh, x, y);
            };
            button->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
                ButtonMouseUp(s, b, sh, x, y);
            };
        }
    }

    if (!InfoEnabled)
        return;
    createInfoPanel();
    const char* const kRowCaptions[kInfoRows] = { "Moduł:", "Czas pracy:", "Czas do końca:",
        "Poziom trudności:", "Odp. poprawne:", "Odp. błędne:", "" };
    for (int row = 1; row <= kInfoRows; ++row)
        addInfoRow(row, kRowCaptions[row - 1]);
    applyInfoMode(InfoMode);
}

ControlButton* ControlPanel::makeButton(const StripButtonPlan& plan)
{
    auto* button = new ControlButton(this);
    button->SetParent(this);
    // showButton and setCaptionColors find the button by this Name later.
    button->SetName(plan.Name);
    button->SetCaption(plan.Caption);
    button->Font()->SetName("Arial");
    // The canvas font is set separately because ControlButton does not pass changes of Font on to
    // it.
    button->Canvas()->Font()->SetName("Arial");
    button->SetColor(kLayoutFace);
    button->SetBounds(plan.Box.Left, plan.Box.Top, plan.Box.Width, plan.Box.Height);
    ButtonSlots[plan.Slot] = button;
    return button;
}

void ControlPanel::fitCaptions3(
    ControlButton* b1, ControlButton* b2, ControlButton* b3, int maxW, int maxH)
{
    fitCaptions({ b1, b2, b3, nullptr }, maxW, maxH);
}

void ControlPanel::fitCaptions4(
    ControlButton* b1, ControlButton* b2, ControlButton* b3, ControlButton* b4, int maxW, int maxH)
{
    fitCaptions({ b1, b2, b3, b4 }, maxW, maxH);
}

// Passes grow every button that still fits by one size, until a pass meets a button at a limit.
// There is no step back: a button that fitted in the last pass ends one size above it.
void ControlPanel::fitCaptions(const std::array<ControlButton*, 4>& buttons, int maxW, int maxH)
{
    bool any = false;
    for (ControlButton* b : buttons) {
        if (!b)
            continue;
        any = true;
        // The passes below only ever grow the text, so a size left from before has to be reset to
        // the smallest.
        b->Canvas()->Font()->SetSize(1);
        b->Font()->SetSize(1);
        if (BoldCaptions) {
            b->Canvas()->Font()->SetStyle({ fsBold });
            b->Font()->SetStyle({ fsBold });
        }
    }
    if (!any)
        return; // No pass could ever end.
    // All buttons start at 1 and grow together, so their final sizes differ by at most one: if one
    // no longer fits at 12, another may still go to 13 in that same pass. Limits that are zero or
    // negative end the loop in the first pass, at size 1.
    for (bool limitMet = false; !limitMet;) {
        for (ControlButton* b : buttons) {
            if (!b)
                continue;
            TFont* font = b->Canvas()->Font();
            // The full stop is measured but never drawn, so a caption that fits has a little width
            // to spare.
            const TSize extent = b->Canvas()->TextExtent(b->Caption() + ".");
            // A text is always taller than its point size, so a size of maxH can no longer fit.
            if (extent.cx < maxW && extent.cy < maxH && font->Size() < maxH)
                font->SetSize(font->Size() + 1);
            else
                limitMet = true;
        }
    }
}

void ControlPanel::showResult(int code)
{
    if (ResultBanner)
        hideResult();
    for (int i = 0; i < ControlCount(); ++i)
        Controls(i)->Hide();

    auto* banner = new TLabel(this);
    ResultBanner = banner;
    banner->SetParent(this);
    banner->Font()->SetName("Arial");
    banner->Hide();
    banner->Font()->SetSize(1);
    if (BoldResult)
        banner->Font()->SetStyle({ fsBold });
    banner->SetAutoSize(true);
    banner->SetCaption(kSizingText);

    const int w = Width();
    const int h = Height();
    const int limW = Trunc(w - kBannerMarginShares * double(Margin) * w);
    const int limH = Trunc(h - kBannerMarginShares * double(Margin) * h);
    while (banner->Width() < limW && banner->Height() < limH && banner->Font()->Size() < limH)
        banner->Font()->SetSize(banner->Font()->Size() + 1);
    // One size back, but never below the smallest size a font has.
    banner->Font()->SetSize(std::max(1, banner->Font()->Size() - 1));
    banner->Show();

    if (code >= 0 && code < kNoBanner) {
        banner->SetCaption(kVerdicts[code].caption);
        banner->Font()->SetColor(kVerdicts[code].colour);
    } else if (code == kNoBanner) {
        banner->SetCaption(" ");
        banner->Hide();
    }
    banner->SetTop((h - banner->Height()) / 2);
    banner->SetLeft((w - banner->Width()) / 2);
}

void ControlPanel::hideResult()
{
    if (!ResultBanner)
        return;
    ResultBanner->Hide();
    delete ResultBanner;
    ResultBanner = nullptr;
}

void ControlPanel::restoreControls(bool all)
{
    // The banner is a child of the strip as well, so it has to be gone before the loop shows the
    // children.
    hideResult();
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* control = Controls(i);
        // With all set, the marks left by showButton and hideClock are dropped; otherwise a
        // control with a nonzero Tag stays hidden. The labels of the information box are children
        // of that box, so the info mode is unaffected.
        if (all) {
            control->Show();
            control->SetTag(0);
        } else if (control->Tag() == 0) {
            control->Show();
        }
    }
}

void ControlPanel::setButtonClick(int slot, TNotifyEvent handler)
{
    if (slot < 0 || slot >= static_cast<int>(std::size(kClickSlots)))
        return;
    // The caller's numbers are not those of ButtonSlots: 0 is DOBRZE in slot 3, 3 is the
    // loudspeaker and 5 is TAK in slot 0.
    const int index = kClickSlots[slot];
    TControl* control = index < 0 ? static_cast<TControl*>(Speaker) : ButtonSlots[index];
    // A handler for a control the layout lacks is dropped, so the handlers have to be set after
    // buildLayout.
    if (control)
        control->OnClick = std::move(handler);
}

void ControlPanel::showButton(bool visible, const AnsiString& name)
{
    for (int i = 0; i < ControlCount(); ++i) {
        auto* button = dynamic_cast<ControlButton*>(Controls(i));
        if (!button || button->Name() != name)
            continue;
        button->SetVisible(visible);
        // Keeps a hidden button hidden through restoreControls(false), and lets a shown one come
        // back after a banner.
        button->SetTag(visible ? 0 : 1);
    }
}

void ControlPanel::setButtonsColor(TColor colour)
{
    for (int i = 0; i < ControlCount(); ++i) {
        // In a layout with press colours this lasts only until the button is next pressed.
        if (auto* button = dynamic_cast<ControlButton*>(Controls(i)))
            button->SetColor(colour);
    }
    Repaint();
}

void ControlPanel::setButtonsBorderWidth(int width)
{
    for (int i = 0; i < ControlCount(); ++i) {
        if (auto* button = dynamic_cast<ControlButton*>(Controls(i))) {
            button->BorderWidth = width;
            button->Invalidate();
        }
    }
    Repaint();
}

void ControlPanel::setCaptionColors(TColor colour)
{
    for (int i = 0; i < ControlCount(); ++i) {
        auto* button = dynamic_cast<ControlButton*>(Controls(i));
        if (!button)
            continue;
        const AnsiString& name = button->Name();
        TColor caption = colour;
        if (name == "PTak" || name == "PDobrze")
            caption = clGreen;
        else if (name == "PNie" || name == "PZle")
            caption = clRed;
        else if (name == "PGotowe" || name == "PMinalCzas" || name == "PDalej" || name == "PNext")
            caption = clBlue;
        button->Font()->SetColor(caption);
        button->Canvas()->Font()->SetColor(caption);
        button->Invalidate();
    }
    Repaint();
}

void ControlPanel::setCursorAll(TCursor cursor)
{
    SetCursor(cursor);
    for (int i = ControlCount() - 1; i >= 0; --i)
        Controls(i)->SetCursor(cursor);
}

void ControlPanel::hideClock()
{
    if (!Dial)
        return;
    Dial->Hide();
    // Without this mark restoreControls(false) would show the dial again after the next result.
    Dial->SetTag(1);
}

void ControlPanel::showClock()
{
    if (!Dial)
        return;
    Dial->Show();
    Dial->SetTag(0);
}

void ControlPanel::setClockProportion(float proportion)
{
    // A proportion given while there is no dial is not kept for a later build.
    if (Dial)
        Dial->setProportion(proportion);
}

void ControlPanel::setInfoMode(int mode)
{
    // -1 means the same as 1. 0 switches the box off, and a value outside 0..2 builds it with all
    // its labels visible.
    InfoMode = mode == -1 ? 1 : mode;
    InfoEnabled = InfoMode != 0;
}

void ControlPanel::createInfoPanel()
{
    PanelInfo = new TPanel(this);
    PanelInfo->SetParent(this);
    PanelInfo->SetName("PanelInfo");
    PanelInfo->SetCaption("");
    PanelInfo->Font()->SetName("Arial");
    PanelInfo->SetColor(kInfoColour);
    const StripBox box = PlanInfoPanel(Width(), Height());
    PanelInfo->SetBounds(box.Left, box.Top, box.Width, box.Height);
    PanelInfo->SetBevelInner(bvLowered);
    PanelInfo->SetBevelOuter(bvNone);
    PanelInfo->SetBevelWidth(1);
    PanelInfo->Show();
    PanelInfo->BringToFront();
}

void ControlPanel::addInfoRow(int row, const AnsiString& caption)
{
    constexpr int kSmallScreen = 600;
    constexpr int kMediumScreen = 768;
    if (!PanelInfo || row < 1 || row > kInfoRows)
        return;
    const int hp = Parent() ? Parent()->Height() : 0;
    const int c = ClientHeight();
    const int p = PanelInfo->Height();
    InfoRowLooks looks { "MS Sans Serif", 8, false };
    int top = 0;
    if (hp <= kSmallScreen) {
        looks = { "Arial", 7, false };
        top = c / 64 + (p / 7 + 1) * (row - 1);
    } else if (hp <= kMediumScreen) {
        top = c / 32 + (p / 7 + 1) * (row - 1);
    } else {
        looks.bold = true;
        top = c / 16 + ((row - 1) * p) / 7;
    }
    const TFontStyles rowStyle = looks.bold ? TFontStyles { fsBold } : TFontStyles {};
    auto makeLabel = [&](std::optional<TColor> colour, TFontStyles style, int size) {
        auto* label = new TLabel(PanelInfo);
        label->SetParent(PanelInfo);
        label->Font()->SetName(looks.font);
        label->Font()->SetSize(size);
        label->Font()->SetStyle(style);
        if (colour)
            label->Font()->SetColor(*colour);
        return label;
    };

    if (row == kInfoRows) {
        TLabel* number = makeLabel(clBlue, TFontStyles { fsBold }, kLevelNumberScale * looks.size);
        number->Font()->SetName("Arial");
        number->SetCaption("");
        // Without a caption to size it, the label takes the height of one line of its font.
        TCanvas measure;
        measure.Font()->Assign(*number->Font());
        number->SetAutoSize(false);
        number->SetBounds(4, p / 2 - measure.TextHeight("0") / 2, PanelInfo->Width() - 8,
            measure.TextHeight("0"));
        number->SetAlignment(taCenter);
        LabelLevelNumber = number;
        return;
    }

    struct RowValue {
        TLabel** caption;
        TLabel** value;
        int left;
        TColor colour;
    };
    const RowValue kRows[kInfoRows - 1] = {
        { &LabelNazwa, &LabelModuleName, 60, clBlue },
        { &LabelCzasMiniony, &LabelTimeExpired, 100, clBlue },
        { &LabelCzasPozostaly, &LabelTimeLeft, 100, clBlue },
        { &LabelPoziomTrudn, &LabelLevel, 136, clBlue },
        { &LabelPoprawne, &LabelCorrect, 136, clGreen },
        { &LabelBledne, &LabelFailed, 136, clRed },
    };
    const RowValue& r = kRows[row - 1];
    TLabel* captionLabel = makeLabel(std::nullopt, rowStyle, looks.size);
    captionLabel->SetCaption(caption);
    captionLabel->SetLeft(kInfoLeft);
    captionLabel->SetTop(top);
    TLabel* value = makeLabel(r.colour, rowStyle, looks.size);
    value->SetCaption("");
    value->SetAutoSize(false);
    // The value keeps one line of its caption neighbour's height.
    value->SetBounds(r.left, top, PanelInfo->Width() - r.left - 2, captionLabel->Height());
    *r.caption = captionLabel;
    *r.value = value;
}

void ControlPanel::applyInfoMode(int mode)
{
    for (TLabel** label : infoLabels()) {
        // One missing label means the box is absent or incomplete, and then nothing is changed.
        if (!*label)
            return;
    }
    if (mode < 0 || mode > 2)
        return; // Left as made: all visible.
    // Mode 2 shows the rows and mode 1 the large level number, never both; mode 0 hides all of
    // them.
    for (TLabel** label : infoLabels()) {
        if (*label != LabelLevelNumber)
            (*label)->SetVisible(mode == 2);
    }
    LabelLevelNumber->SetVisible(mode == 1);
}

void ControlPanel::setInfoText(int row, const AnsiString& text)
{
    // Read from the members on each call, because every build replaces the labels.
    TLabel* const values[kInfoRows] = { LabelModuleName, LabelTimeExpired, LabelTimeLeft,
        LabelLevel, LabelCorrect, LabelFailed, LabelLevelNumber };
    // The pointers are null when there is no box, so a text set then is lost and has to be given
    // again after a build.
    if (row < 1 || row > kInfoRows || !values[row - 1])
        return;
    values[row - 1]->SetCaption(text);
}

void ControlPanel::ButtonMouseDown(TObject* Sender, TMouseButton, TShiftState, int, int)
{
    if (auto* button = dynamic_cast<ControlButton*>(Sender))
        button->SetColor(kPressedFace);
}

void ControlPanel::ButtonMouseUp(TObject* Sender, TMouseButton, TShiftState, int, int)
{
    if (auto* button = dynamic_cast<ControlButton*>(Sender))
        button->SetColor(kReleasedFace);
}
