#pragma once

#include "controls/KbdLayout.h"
#include "platform/AnsiString.h"
#include "platform/Keys.h"
#include "platform/TColor.h"

#include <array>
#include <optional>

class TButton;
class TLabel;
class TObject;
class TPanel;
class TShape;

// The on-screen keyboard of the 32 Polish letter keys, or of a chosen letter set, drawn as
// shapes with captions on a host panel. It tells its owner what happened only by clicking one of
// three hidden buttons: the press notifier (enter the current letter), the active notifier (a
// key was chosen with the mouse) and the escape notifier (leave the keyboard).
//
// Not a component: the code that creates it deletes it, before the host's owner goes, since its
// shapes and captions belong to that owner.
class TKbdPanel {
public:
    TKbdPanel(
        TPanel* host, TButton* pressNotifier, TButton* activeNotifier, TButton* escapeNotifier);
    TKbdPanel(const TKbdPanel&) = delete;
    TKbdPanel& operator=(const TKbdPanel&) = delete;
    ~TKbdPanel(); // Frees the shapes and captions.

    // A letter-set text (" a; k,2 ": a once, k twice) shows those keys side by side in one row;
    // nullopt shows the fixed two-row keyboard. fitHeight also resizes the host so that the keys
    // come out nearly square.
    void setLetters(const std::optional<AnsiString>& text, bool fitHeight);
    void computeLayout();
    void arrange(); // Pixel geometry, pens and the common caption size from the host's size.
    void placeKeys();

    // One key-down acts per press (re-armed by keyUp or activate): Insert and Numpad0 click the
    // press notifier, the arrows move the highlight, Down past the last row clicks the escape
    // notifier.
    void keyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void keyUp(TObject* Sender, WORD& Key, TShiftState Shift); // Tab clicks the escape notifier.
    // The mouse-down of every key shape and caption: the left button picks the key under the
    // pointer.
    void KeyMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    // The shown key strictly containing the pointer becomes current and the active notifier is
    // clicked; the keys are redrawn in any case. Nothing while locked.
    void clickKeyAtCursor();

    AnsiString getCurrentKeyText() const; // "" when the current slot is hidden.
    void activate(); // Keyboard mode: the current key in the active colour; re-arms keyDown.
    void deactivate();
    bool isActive() const { return Active; }
    void setLocked(bool locked) { Locked = locked; }
    void resetSelection(); // The first slot becomes current.
    // The host height at which the keys are nearly square.
    float getPreferredHeight() const;
    // The width of n adjacent keys with the outer margins, 0 for n < 1 (to centre the keyboard
    // over a word).
    int getKeysWidth(int n) const;

    AnsiString LetterSet;
    TPanel* Host { nullptr };
    TButton* PressNotifier { nullptr };
    TButton* EscapeNotifier { nullptr };
    TButton* ActiveNotifier { nullptr };
    TColor HostColor { 0 };
    std::array<TShape*, kKbdSlotCount> Keys {};
    std::array<TLabel*, kKbdSlotCount> KeyLabels {};
    // Slots, rows, columns and the key geometry; Layout.Current is the highlighted slot.
    KbdLayout Layout;
    int LabelSize { 24 };
    bool Active { false };
    bool Locked { false };
    bool Disarmed { false };

private:
    bool captionFits(int slot) const;
};
