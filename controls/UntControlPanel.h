#pragma once

#include "controls/StripLayout.h"
#include "engine/Resdatfile.h"
#include "platform/TPanel.h"
#include "platform/TSpeedButton.h"

#include <array>

class CClock;
class TImage;
class TLabel;

// A self-painted answer button of the control strip: a face in its Color, the caption centred in
// the canvas font (which the strip's caption fitting grows), and a border rectangle. Pressing it
// changes nothing of its looks; the strip's press handlers recolour the face instead.
class ControlButton : public TSpeedButton {
public:
    explicit ControlButton(TComponent* AOwner); // Button face, 100 x 20.
    ~ControlButton() override;

    AnsiString ClassName() const override { return "ControlButton"; }

    int BorderWidth { 1 };
    TColor BorderColor { clBlack };

protected:
    void Paint() override;
    // The caption is painted in the canvas font, which the caption fitting grows on its own: a
    // change of Font (a caption colour) must not copy Font's size back into it.
    void FontChanged() override;
};

// The codes of ControlPanel::showResult: the verdicts in the order of the strip's verdict table,
// then the code that shows none. Plain ints, as showResult takes them.
enum BannerCode {
    kBannerDobrze = 0, // "DOBRZE"
    kBannerZle = 1, // "ŹLE"
    kBannerMinalCzas = 2, // "MINĄŁ CZAS"
    kBannerPoprawic = 3, // "PROSZĘ POPRAWIĆ"
    kBannerPrawidlowe = 4, // "PRAWIDŁOWE WYKONANIE"
    kNoBanner = 5, // No verdict: the strip is left blank.
};

// The strip along the bottom of the exercise form: answer buttons in one of fifteen layouts, an
// optional loudspeaker icon and count-down dial at the right end, a statistics box at the left
// end, and a result banner that takes the place of all of them while a verdict is shown. It
// keeps its own reader of the data file for the icon and the dial's tiles.
//
// Size the strip (parent, Width, Height) before buildLayout: the layouts read them. A child's
// Tag 1 marks a control that stays hidden through restoreControls(false).
class ControlPanel : public TPanel {
public:
    // An empty strip, without parent or size; a data file that does not open leaves the icon and
    // the dial blank.
    ControlPanel(TComponent* owner, const AnsiString& dataFile);
    ~ControlPanel() override;

    AnsiString ClassName() const override { return "ControlPanel"; }

    // Frees every child control and forgets every pointer to them.
    void clearControls();
    // Rebuilds the strip in layout type 0..14 (another type leaves it empty). percent is the
    // button area's share of the width, at least 10.
    void buildLayout(
        int type, bool speaker, bool clock, int percent, bool boldResult, bool boldCaptions);

    // Hides every control and shows the verdict of code (a BannerCode); kNoBanner leaves the
    // strip blank, another code shows the sizing text. Every verdict takes the size at which
    // "PROSZĘ POPRAWIĆ" fits 58 % of the strip, centred.
    void showResult(int code);
    void hideResult();
    // Removes the banner; all shows every control and clears the marks, else only the unmarked
    // controls come back.
    void restoreControls(bool all);

    // Slots: 0 PDobrze, 1 PZle, 2 PMinalCzas, 3 the loudspeaker, 4 PDalej, 5 PTak, 6 PNie,
    // 7 PGotowe, 8 PNext. Nothing happens for a missing control or another slot.
    void setButtonClick(int slot, TNotifyEvent handler);
    // Shows or hides the buttons of that Name (exact case) and marks hidden ones.
    void showButton(bool visible, const AnsiString& name);
    void setButtonsColor(TColor colour);
    // TAK, DOBRZE green; NIE, ŹLE red; GOTOWE, MINĄŁ CZAS, DALEJ, NASTĘPNE blue; others colour.
    void setCaptionColors(TColor colour);
    void setButtonsBorderWidth(int width);
    // The strip's cursor and that of each of its direct children.
    void setCursorAll(TCursor cursor);
    void hideClock(); // Hides and marks the dial.
    void showClock();
    void setClockProportion(float proportion); // Passed to the dial, which clamps it to 0..1.
    // 0 no statistics box, 1 the large level number (also for -1), 2 the six rows; any other
    // value shows everything. Takes effect at the next buildLayout.
    void setInfoMode(int mode);
    // The value text of statistics row 1..7 (7: the large level number).
    void setInfoText(int row, const AnsiString& text);

    // The layouts' helpers. Caption fitting grows each present button's canvas font from size 1
    // while the caption with a "." stays below maxW x maxH; a null button is skipped.
    void fitCaptions3(ControlButton* b1, ControlButton* b2, ControlButton* b3, int maxW, int maxH);
    void fitCaptions4(ControlButton* b1, ControlButton* b2, ControlButton* b3, ControlButton* b4,
        int maxW, int maxH);
    void createInfoPanel();
    void addInfoRow(int row, const AnsiString& caption);
    void applyInfoMode(int mode);
    // Press colours: yellow while pressed, white after; a sender that is no ControlButton is left.
    void ButtonMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void ButtonMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

    bool BoldResult { false };
    bool BoldCaptions { false };
    const float Margin { kStripMargin };
    RESDATFILE ResDat;
    std::array<ControlButton*, kStripSlotCount> ButtonSlots {};
    TImage* Speaker { nullptr };
    CClock* Dial { nullptr };
    TLabel* ResultBanner { nullptr };
    int ButtonAreaPercent { 10 };
    bool InfoEnabled { true };
    TPanel* PanelInfo { nullptr };
    TLabel* LabelNazwa { nullptr };
    TLabel* LabelModuleName { nullptr };
    TLabel* LabelCzasMiniony { nullptr };
    TLabel* LabelTimeExpired { nullptr };
    TLabel* LabelCzasPozostaly { nullptr };
    TLabel* LabelTimeLeft { nullptr };
    TLabel* LabelPoziomTrudn { nullptr };
    TLabel* LabelLevel { nullptr };
    TLabel* LabelPoprawne { nullptr };
    TLabel* LabelCorrect { nullptr };
    TLabel* LabelBledne { nullptr };
    TLabel* LabelFailed { nullptr };
    TLabel* LabelLevelNumber { nullptr };
    int InfoMode { 1 };

private:
    // One layout from its plan: dial, loudspeaker, buttons, caption fitting, statistics box.
    void buildPlannedLayout(int type, bool speaker, bool clock);
    ControlButton* makeButton(const StripButtonPlan& plan);
    void fitCaptions(const std::array<ControlButton*, 4>& buttons, int maxW, int maxH);
    std::array<TLabel**, 13> infoLabels();
};

// The pace dialog: "wolne (domyślne)", "normalne" or "szybkie", opened with the given pace (1..3,
// another value checks nothing) and run modally. Returns the pace checked when it closes, or 0.
int ShowSpeedDialog(TComponent* owner, int pace);
