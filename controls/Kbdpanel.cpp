#include "controls/Kbdpanel.h"

#include "platform/TBrush.h"
#include "platform/TButton.h"
#include "platform/TFont.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/TPen.h"
#include "platform/TScreen.h"
#include "platform/TShape.h"

namespace {

constexpr TColor kKeyFace = 0xEEFCFF; // A pale cream.
constexpr TColor kKeyPen = 0x2B5500; // A dark green.
constexpr TColor kActivePen = 0x30E8FF; // A warm yellow.
constexpr TColor kInactivePen = 0x308080; // An olive.
constexpr int kLargestCaption = 24;
constexpr int kCaptionRoom = 2; // Free pixels a caption keeps below its text.

// Layout keeps upper-case letters; getCurrentKeyText returns this lower-case caption.
AnsiString CaptionOf(char letter)
{
    return AnsiString(letter).LowerCase();
}

} // namespace

TKbdPanel::TKbdPanel(
    TPanel* host, TButton* pressNotifier, TButton* activeNotifier, TButton* escapeNotifier)
    : Host(host)
    , PressNotifier(pressNotifier)
    , EscapeNotifier(escapeNotifier)
    , ActiveNotifier(activeNotifier)
    , HostColor(host->Color())
{
    // The shapes and captions are freed here, in the destructor, so their handlers may use this.
    auto onMouseDown = [this](TObject* sender, TMouseButton button, TShiftState shift, int x,
                           int y) { KeyMouseDown(sender, button, shift, x, y); };
    for (int i = 0; i < kKbdSlotCount; ++i) {
        Keys[i] = new TShape(host->Owner());
        Keys[i]->SetParent(host);
        Keys[i]->OnMouseDown = onMouseDown;
        KeyLabels[i] = new TLabel(host->Owner());
        KeyLabels[i]->SetParent(host);
        // The caption lies over its shape and takes the clicks there, so it needs the same
        // handler.
        KeyLabels[i]->OnMouseDown = onMouseDown;
        KeyLabels[i]->SetCaption(CaptionOf(KbdKeyTable[i].Letter));
    }
    computeLayout();
    arrange();
}

TKbdPanel::~TKbdPanel()
{
    for (int i = kKbdSlotCount - 1; i >= 0; --i) {
        delete KeyLabels[i];
        delete Keys[i];
    }
}

void TKbdPanel::setLetters(const std::optional<AnsiString>& text, bool fitHeight)
{
    LetterSet = text ? *text : AnsiString();
    Layout.chooseLetters(text);
    for (int i = 0; i < kKbdSlotCount; ++i) {
        const bool shown = Layout.Shown[i];
        Keys[i]->SetVisible(shown);
        KeyLabels[i]->SetVisible(shown);
        if (shown)
            KeyLabels[i]->SetCaption(CaptionOf(Layout.SlotLetters[i]));
    }
    arrange();
    if (fitHeight) {
        // getPreferredHeight reads the key sizes measured by the arrange above; the new height
        // then needs a second one.
        Host->SetHeight(static_cast<int>(getPreferredHeight()));
        arrange();
    }
}

void TKbdPanel::computeLayout()
{
    Layout.computeLayout();
}

void TKbdPanel::arrange()
{
    Host->SetBevelInner(bvNone);
    Host->SetBevelOuter(bvNone);
    Host->SetCaption("");
    Host->SetColor(HostColor);
    Layout.measure(Host->Width(), Host->Height());
    // Back to the largest size, so captions can grow again when the host has grown.
    LabelSize = kLargestCaption;
    // captionFits reads key and pen sizes from the shapes, so they are placed before the fitting.
    placeKeys();
    // Each caption starts from the size the previous one ended at, so all end at the largest
    // size at which every caption fits its key.
    for (int i = 0; i < kKbdSlotCount; ++i) {
        Keys[i]->Brush()->SetColor(kKeyFace);
        Keys[i]->SetShape(stRectangle);
        TLabel* caption = KeyLabels[i];
        caption->SetAutoSize(true);
        caption->Font()->SetName("Verdana");
        caption->Font()->SetSize(LabelSize);
        // Bold before the fitting, so that the fit measures the caption as it is drawn.
        caption->Font()->SetStyle(Layout.KeyRow[i] == 0 ? TFontStyles { fsBold } : TFontStyles {});
        // Stopping at 0 ends the loop even on keys too small for any text. Hidden captions are
        // fitted too and can lower the common size.
        while (caption->Font()->Size() > 0 && !captionFits(i))
            caption->Font()->SetSize(caption->Font()->Size() - 1);
        LabelSize = caption->Font()->Size();
        caption->SetColor(kKeyFace);
        caption->Font()->SetColor(clBlack);
        caption->SetParentColor(false);
        caption->SetParentFont(false);
        caption->BringToFront();
    }
    // Earlier captions may still be larger than the last one; this pass gives them the final
    // LabelSize and centres them again.
    placeKeys();
}

// The pen takes its width from both sides: a 22 by 39 key with pen 2 holds a caption up to 18 wide
// and 33 high.
bool TKbdPanel::captionFits(int slot) const
{
    const TShape* key = Keys[slot];
    const TLabel* caption = KeyLabels[slot];
    const int pen = key->Pen()->Width();
    return key->Width() - 2 * pen >= caption->Width()
        && key->Height() - 2 * pen >= caption->Height() + kCaptionRoom;
}

// Uses the geometry of the last measure, so it suits a change of Current or Active but not of the
// host's size.
void TKbdPanel::placeKeys()
{
    for (int i = 0; i < kKbdSlotCount; ++i) {
        TShape* key = Keys[i];
        const KbdLayout::Box box = Layout.keyBox(i);
        key->Pen()->SetWidth(Layout.penOf(i));
        key->SetBounds(box.Left, box.Top, box.Width, box.Height);
        if (i != Layout.Current)
            key->Pen()->SetColor(kKeyPen);
        else
            key->Pen()->SetColor(Active ? kActivePen : kInactivePen);
        TLabel* caption = KeyLabels[i];
        // The size comes first: an auto-sized caption changes its width and height with it, and
        // the centring reads both.
        caption->Font()->SetSize(LabelSize);
        caption->SetLeft(key->Left() + (key->Width() - caption->Width()) / 2);
        caption->SetTop(key->Top() + (key->Height() - caption->Height()) / 2);
    }
}

void TKbdPanel::keyDown(TObject*, WORD& Key, TShiftState)
{
    if (Disarmed)
        return;
    // Set before the switch, so that an activate() called from a notifier's handler leaves the
    // panel armed. Keys the switch ignores disarm it too.
    Disarmed = true;
    switch (Key) {
    // Keypad 0 arrives as VK_INSERT with Num Lock off and as VK_NUMPAD0 with it on.
    case VK_INSERT:
    case VK_NUMPAD0:
        PressNotifier->Click();
        break;
    case VK_RIGHT:
        Layout.stepRight();
        break;
    case VK_LEFT:
        Layout.stepLeft();
        break;
    case VK_DOWN:
        if (Layout.stepDown() == KbdMove::Escape)
            EscapeNotifier->Click();
        break;
    case VK_UP:
        Layout.stepUp();
        break;
    default:
        break;
    }
    placeKeys();
}

void TKbdPanel::keyUp(TObject*, WORD& Key, TShiftState)
{
    // Until a key is released, the repeats of a held key do nothing.
    Disarmed = false;
    if (Key == VK_TAB)
        EscapeNotifier->Click();
}

void TKbdPanel::KeyMouseDown(TObject*, TMouseButton Button, TShiftState, int, int)
{
    if (Button == mbLeft)
        clickKeyAtCursor();
}

void TKbdPanel::clickKeyAtCursor()
{
    if (Locked)
        return;
    // The handler's X and Y are relative to the control that was hit; the loop needs host
    // coordinates, the ones Left and Top use.
    const TPoint at = Host->ScreenToClient(GetCursorPos());
    bool hit = false;
    for (int i = 0; i < kKbdSlotCount; ++i) {
        const TShape* key = Keys[i];
        if (!key->Visible())
            continue;
        if (key->Left() < at.X && at.X < key->Left() + key->Width() && key->Top() < at.Y
            && at.Y < key->Top() + key->Height()) {
            Layout.Current = i; // The last key containing the point wins.
            hit = true;
        }
    }
    // Clicked after the loop, when Current is final, so the handler can read the chosen letter.
    if (hit)
        ActiveNotifier->Click();
    placeKeys();
}

AnsiString TKbdPanel::getCurrentKeyText() const
{
    const int current = Layout.Current;
    // Covers the empty letter set, where Current rests on a hidden slot.
    if (!Keys[current]->Visible())
        return "";
    return KeyLabels[current]->Caption();
}

void TKbdPanel::activate()
{
    Active = true;
    placeKeys();
    Disarmed = false;
}

void TKbdPanel::deactivate()
{
    Active = false;
    placeKeys();
}

void TKbdPanel::resetSelection()
{
    Layout.Current = 0;
    arrange();
}

// The host must still have the height it was last arranged at, since the key sizes date from then.
float TKbdPanel::getPreferredHeight() const
{
    return Layout.preferredHeight(Host->Height());
}

// On a 600 pixel host in the fixed layout, with the highlight beyond slot 1, key 0 stands at 1 and
// is 22 wide and key 1 stands at 26, a gap of 3; three keys take 2 * 1 + 3 * 22 + 2 * 3 = 74.
int TKbdPanel::getKeysWidth(int n) const
{
    if (n < 1)
        return 0;
    const int l0 = Keys[0]->Left();
    const int w0 = Keys[0]->Width();
    const int l1 = Keys[1]->Left();
    return 2 * l0 + n * w0 + (n - 1) * (l1 - l0 - w0);
}
