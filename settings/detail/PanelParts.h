#pragma once

#include "platform/AnsiString.h"
#include "platform/TColor.h"

#include <initializer_list>

class TCheckBox;
class TComboBox;
class TComponent;
class TControl;
class TEdit;
class TLabel;
class TPanel;
class TRadioButton;
class TShape;
class TUpDown;
class TWinControl;

// Building blocks shared by the settings groups of the framework and of the module. Each control
// is created with owner and placed on its group panel; the callers bind the handlers.

constexpr int kUpDownWidth = 17;
constexpr int kUpDownHeight = 24;
constexpr int kNumberEditWidth = 25;

// A group panel in the main panel's colour as it is now, without bevels.
TPanel* MakeGroupPanel(
    TWinControl* mainPanel, TComponent* owner, int left, int top, int width, int height);
// The frame filling the group: the group colour inside a thin black line.
TShape* MakeGroupFrame(TPanel* group, TComponent* owner, TColor groupColour);
// The underlined title centred at the top; made after the group's decorations so that it lies
// above them.
TLabel* MakeGroupCaption(TPanel* group, TComponent* owner, const AnsiString& title);

// A width of kPlatformWidth keeps the platform's default size.
constexpr int kPlatformWidth = -1;

// A check box or a radio button in the group colour; its state is set before any handler is
// bound.
struct OptionSpec {
    AnsiString name;
    AnsiString caption;
    int left { 0 };
    int top { 0 };
    int width { kPlatformWidth };
    bool checked { false };
};
TCheckBox* MakeCheckBox(
    TPanel* group, TComponent* owner, TColor groupColour, const OptionSpec& option);
TRadioButton* MakeRadioButton(
    TPanel* group, TComponent* owner, TColor groupColour, const OptionSpec& option);
// A label sizing itself to caption; a transparent one shows the group behind it.
TLabel* MakeLabel(TPanel* group, TComponent* owner, const AnsiString& caption, int left, int top);
// A flat edit on the tooltip colour; the caller centres it on its row.
TEdit* MakeNumberEdit(TPanel* group, TComponent* owner, const AnsiString& name,
    const AnsiString& text, int left, int width);
// A 17 x 24 up-down; the caller centres it on its row and associates its edit.
struct UpDownSpec {
    AnsiString name;
    int min { 0 };
    int max { 100 };
    int position { 0 };
    int increment { 1 };
    int left { 0 };
};
TUpDown* MakeUpDown(TPanel* group, TComponent* owner, const UpDownSpec& upDown);
// A drop-down list of items, the second one selected.
TComboBox* MakeComboBox(TPanel* group, TComponent* owner, const AnsiString& name,
    std::initializer_list<const char*> items, int left);

// The top that centres a control of the given height on row (truncating toward zero).
int CentredTop(const TControl* row, int height);
// Enables or disables an edit together with its up-down.
void EnableNumberRow(TEdit* edit, TUpDown* upDown, bool enabled);
