#include "settings/detail/PanelParts.h"

#include "platform/TBrush.h"
#include "platform/TCheckBox.h"
#include "platform/TComboBox.h"
#include "platform/TEdit.h"
#include "platform/TFont.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/TRadioButton.h"
#include "platform/TShape.h"
#include "platform/TStrings.h"
#include "platform/TUpDown.h"

namespace {

constexpr int kComboWidth = 80;
constexpr int kComboHeight = 24;
constexpr int kComboFontSize = 9;
constexpr int kCaptionTop = 2;

template <class Option>
Option* MakeOption(TPanel* group, TComponent* owner, TColor groupColour, const OptionSpec& spec)
{
    auto* option = new Option(owner);
    option->SetParent(group);
    option->SetName(spec.name);
    option->SetCaption(spec.caption);
    if (spec.width != kPlatformWidth)
        option->SetWidth(spec.width);
    option->SetLeft(spec.left);
    option->SetChecked(spec.checked);
    option->SetColor(groupColour);
    option->SetTop(spec.top);
    return option;
}

} // namespace

TPanel* MakeGroupPanel(
    TWinControl* mainPanel, TComponent* owner, int left, int top, int width, int height)
{
    auto* group = new TPanel(owner);
    // A copy, not a link: recolouring the main panel later leaves this assignment as it was.
    group->SetColor(mainPanel->Color());
    group->SetParent(mainPanel);
    group->SetBevelOuter(bvNone);
    group->SetWidth(width);
    group->SetHeight(height);
    group->SetTop(top);
    group->SetLeft(left);
    return group;
}

TShape* MakeGroupFrame(TPanel* group, TComponent* owner, TColor groupColour)
{
    auto* frame = new TShape(owner);
    frame->SetParent(group);
    frame->Brush()->SetColor(groupColour);
    // alClient makes the frame follow the group's size, so it needs no bounds of its own.
    frame->SetAlign(alClient);
    return frame;
}

TLabel* MakeGroupCaption(TPanel* group, TComponent* owner, const AnsiString& title)
{
    auto* caption = new TLabel(owner);
    caption->SetParent(group);
    caption->SetTransparent(true);
    caption->SetCaption(title);
    // Only the style changes: name and size stay those the group inherits from the main panel.
    caption->Font()->SetStyle(TFontStyles { fsUnderline });
    caption->SetTop(kCaptionTop);
    // Must follow the caption and the underline, because the label's width depends on its text and
    // font. In a group 200 wide, a title 60 wide starts at (200 - 60) / 2 = 70.
    caption->SetLeft((group->Width() - caption->Width()) / 2);
    return caption;
}

TCheckBox* MakeCheckBox(
    TPanel* group, TComponent* owner, TColor groupColour, const OptionSpec& option)
{
    return MakeOption<TCheckBox>(group, owner, groupColour, option);
}

TRadioButton* MakeRadioButton(
    TPanel* group, TComponent* owner, TColor groupColour, const OptionSpec& option)
{
    return MakeOption<TRadioButton>(group, owner, groupColour, option);
}

TLabel* MakeLabel(TPanel* group, TComponent* owner, const AnsiString& caption, int left, int top)
{
    auto* label = new TLabel(owner);
    label->SetParent(group);
    label->SetCaption(caption);
    label->SetLeft(left);
    label->SetTop(top);
    return label;
}

TEdit* MakeNumberEdit(TPanel* group, TComponent* owner, const AnsiString& name,
    const AnsiString& text, int left, int width)
{
    auto* edit = new TEdit(owner);
    edit->SetParent(group);
    edit->SetName(name);
    edit->SetColor(clInfoBk);
    edit->SetCtl3D(false);
    edit->SetText(text);
    edit->SetLeft(left);
    edit->SetWidth(width);
    return edit;
}

TUpDown* MakeUpDown(TPanel* group, TComponent* owner, const UpDownSpec& spec)
{
    auto* upDown = new TUpDown(owner);
    upDown->SetParent(group);
    upDown->SetName(spec.name);
    upDown->SetWidth(kUpDownWidth);
    upDown->SetHeight(kUpDownHeight);
    upDown->SetMin(spec.min);
    upDown->SetMax(spec.max);
    upDown->SetPosition(spec.position);
    upDown->SetIncrement(spec.increment);
    upDown->SetLeft(spec.left);
    return upDown;
}

TComboBox* MakeComboBox(TPanel* group, TComponent* owner, const AnsiString& name,
    std::initializer_list<const char*> items, int left)
{
    auto* combo = new TComboBox(owner);
    combo->SetParent(group);
    combo->SetName(name);
    combo->SetCtl3D(true);
    combo->SetStyle(csDropDownList);
    combo->SetColor(clInfoBk);
    combo->Font()->SetSize(kComboFontSize);
    combo->SetWidth(kComboWidth);
    combo->SetHeight(kComboHeight);
    for (const char* item : items)
        combo->Items()->Add(item);
    // The index counts from 0, so 1 is the second item. It is set after the items are added, and
    // callers should pass at least two.
    combo->SetItemIndex(1);
    combo->SetLeft(left);
    return combo;
}

int CentredTop(const TControl* row, int height)
{
    // A control taller than its row starts above it: for a row at top 10 and 17 high, a height of
    // 24 gives 10 + (-7) / 2 = 7, as integer division drops the fraction toward zero.
    return row->Top() + (row->Height() - height) / 2;
}

void EnableNumberRow(TEdit* edit, TUpDown* upDown, bool enabled)
{
    edit->SetEnabled(enabled);
    upDown->SetEnabled(enabled);
}
