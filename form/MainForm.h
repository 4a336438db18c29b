#pragma once

#include "api/MirvelApi.h"
#include "engine/Cthisscenario.h"
#include "form/LetterAids.h"
#include "form/detail/FormLayoutView.h"
#include "platform/TForm.h"

class CClock;
class ControlPanel;
class InfoPanel;
class TButton;
class TKbdPanel;
class TLInfo;
class TLabel;
class TMirvelPanelForm;
class TMyImage;
class TPanel;
class TShape;
class TTimer;

// The full-screen exercise form: made once by InitializeScriptForms, which loads the material
// into its scenario, and shown modally once per training. A one-second timer drives the
// training through the task states of the current task; each task is laid out on a grid of
// 3 rows of 16 letter cells under a picture, with the control strip along the bottom.
class TMirvelMainForm : public TForm {
public:
    // Builds the form's controls, constructs the scenario (which opens the data file beside the
    // host program) and loads the material. A failed load leaves LoadFailed and TextDataError set
    // and creates nothing else.
    explicit TMirvelMainForm(TComponent* owner);
    ~TMirvelMainForm() override;

    AnsiString ClassName() const override { return "TMirvelMainForm"; }

    // The screen layout: the strip, the centre panel, the starting grid of the cells and the
    // texts of the material. Nothing while the form is hidden.
    void layoutForm();
    // The 3 x 16 cells with their frames and boxes, the word frames and the infinitive frame;
    // made by every FormShow, freed by FormClose.
    void createCells();
    // The dial (always hidden), the picture box and the message band, made once.
    void createTaskControls();
    // For tests: createCells runs out of memory after the first row, as an allocation may.
    void SetCellCreationFails(bool fails) { m_cellCreationFails = fails; }

    // Draws the next item and puts it on screen: true when a task is shown, false when none is
    // left and the closing message has begun.
    bool showNextTask();
    // Makes, keeps or deletes the on-screen keyboard for the settings, then clears the view.
    void setUpKeyboard();
    // Hides every cell, frame and word frame, the strip's answer buttons, the picture and the
    // questions.
    void clearTaskView();
    void chooseGivenLetters();
    void fillGivenLetters();
    void firstMissingCell();
    // The letter-set text of what word still lacks; rebuilds the task's letter sets.
    AnsiString missingLettersHint(int word);
    // Into the cursor cell, then on to the next missing cell.
    void enterLetter(AnsiString letter);
    // Offers the scrambled letters of the cursor word anew and centres the keys above it.
    void placeKeyboard();

    // The message band shows text with the task hidden; the next task follows after n / Tempo
    // ticks.
    void showTransition(AnsiString text, int n);
    void tickTyping();
    void tickTransition();
    void tickCorrection();
    void tickEnding();
    void tickIntro();
    void tickTrainingOverClose();
    void tickTrainingOver();
    void tickLevelMessage();
    void tickAnswerShown();
    void tickTimeOut();
    void tickCheck();
    void tickDetectionFeedback();
    void tickAnalysisFeedback();

    // The cursor is the box of the current cell; the target cell becomes current.
    void hideCursor();
    void raiseCursor();
    void lowerCursor();
    void moveCursor();
    void afterInput(); // A hook after each key handled outside keyboard mode and each move.
    // The next (previous) cell that is not given becomes current; false when there is none.
    bool nextMissingCell();
    bool previousMissingCell();

    // The reaction time ran out: the message, then the expected letters; the strip's dial drains.
    void startTimeOut();
    // Pause and resume while typing; nothing in any other state.
    void togglePause();
    // Records the task's answer, then shows the next task.
    void nextTask();
    // Appends the answer of the task on screen to the scenario's block.
    void recordResult();
    // The training time the strip and the summary count down from: at most one hour.
    TDateTime trainingLimit() const;
    // The answer's verdict: every word's cells hold its letters, case aside. A right word is
    // marked solved.
    bool allWordsRight();
    bool isWordRight(int word);
    void evaluateDetection();
    void evaluateAnalysis();
    // Empties the cells the analysis boxed and puts the cursor on the first of them.
    void clearWrongLetters();
    // Every cell shows its expected letter; the next task follows after seconds / Tempo ticks.
    void showAnswer(int seconds);
    // Frames each word that has letters: green when right, red when wrong.
    void markWords();
    // The verdict's sound and banner, as the feedback settings ask.
    void giveFeedback();
    void playRightSound();
    void playWrongSound();
    void showRightSign();
    void showWrongSign();
    // The results record completed, logged, handed to the host's callback and reset.
    void reportResults(double percent, bool userBreak);
    // One arrow step of the cursor, at most one per arrow-guard period.
    void stepCursor(WORD key);
    // Ends typing and asks for the check.
    void finishTyping();
    // The cursor's pen: one colour while the on-screen keyboard is active, another otherwise.
    void setCursorColour(bool active);
    // The demonstration and the information box of the task on screen (Ctrl+F11, Ctrl+F12).
    void startDemo();
    void showInfoBox();

    // Event handlers, bound by the constructor as the form's resource binds them.
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormDestroy(TObject* Sender);
    void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void FormKeyUp(TObject* Sender, WORD& Key, TShiftState Shift);
    void FormResize(TObject* Sender);
    void FormShow(TObject* Sender);
    void BActiveNotifierClick(TObject* Sender);
    void BPressNotifierClick(TObject* Sender);
    void BEscapeNotifierClick(TObject* Sender);
    void TimerSecTimer(TObject* Sender);
    void TimerOpoznienieTimer(TObject* Sender);
    void TimerTicsTimer(TObject* Sender);
    void LabelKratkaMouseDown(
        TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void PTakClick(TObject* Sender);
    void PNieClick(TObject* Sender);
    void PGotoweClick(TObject* Sender);

    // The form's resource: made by the constructor, owned by the form.
    TPanel* PCenter { nullptr };
    TLabel* LQuestion { nullptr };
    TLabel* LSecQuestion { nullptr };
    TLabel* LInitDescr { nullptr };
    TLabel* LBackDescr { nullptr };
    TLabel* LBackDescr2 { nullptr };
    TLabel* LID_1 { nullptr };
    TLabel* LID_2 { nullptr };
    TLabel* LID_3 { nullptr };
    TLabel* LBD_1 { nullptr };
    TLabel* LBD_2 { nullptr };
    TLabel* LBD_3 { nullptr };
    TLabel* LBezokolicznik { nullptr };
    TPanel* PParent { nullptr }; // The on-screen keyboard's host.
    TButton* BActiveNotifier { nullptr }; // The keyboard reports by clicking these three.
    TButton* BPressNotifier { nullptr };
    TButton* BEscapeNotifier { nullptr };
    TTimer* TimerSec { nullptr };
    TTimer* TimerOpoznienie { nullptr };
    TTimer* TimerTics { nullptr };

    float FadeValue { 0.0f }; // The strip's dial while a reaction time-out drains it.
    bool UserBreak { false }; // The training was broken off: by Esc, or closed from outside.
    InfoPanel* PSummary { nullptr };
    bool InputBlocked { false }; // The training time ran out: keys are ignored.
    int StartLevel { 0 };
    ControlPanel* ControlStrip { nullptr }; // Owned by the form's owner, freed by FormClose.
    int Tempo { 1 }; // 1 slow, 2 normal, 3 fast: the divisor of most countdowns.
    TDateTime SessionStart {}; // On the steady clock: the strip's work time counts from it.
    int DemoStep { 0 };
    AnsiString DemoLetter;
    AnsiString DemoLastKey;
    bool DemoRowWrapped { false };
    int DemoLevelTasks { 0 };
    int DemoTasks { 0 };
    int DemoLevel { 0 };
    int DemoPresses { 0 };
    float DemoPulse { 0.0f };
    bool DemoPulseRising { true };
    TRN_CALLBACK ResultsCallback { nullptr };
    CThisScenario Scenario;
    bool LoadFailed { false };
    TKbdPanel* Keyboard { nullptr }; // Owned: made and deleted by the form, null when absent.
    TLabel* LCells[kCellRows][kCellsPerRow] {};
    TShape* SCellFrames[kCellRows][kCellsPerRow] {};
    TShape* SCellBoxes[kCellRows][kCellsPerRow] {};
    TShape* SWordFrames[kCellRows] {};
    TShape* SInfinitiveFrame { nullptr };
    CClock* Clock { nullptr };
    TLInfo* LMessage { nullptr };
    TMyImage* Picture { nullptr };
    bool TextDataError { false };
    bool LetterKeyArmed { false };

private:
    enum class CellLayer { Front, Back };

    void buildResource();
    void bindEvents();
    // What FormShow made for the training: the cells, their frames and boxes, the word frames,
    // the keyboard, the task layout, the infinitive frame and the strip.
    void freeTrainingControls();
    // The words and letters that have cells: at most 3 words and 16 letters a word.
    int cellWords() const;
    int cellLetters(int word) const;
    // A cursor position inside the task's cells.
    bool isCell(int word, int letter) const;
    bool isInsideArrays(int word, int letter) const;
    // The target cell becomes current: raised and shown as the cursor, or lowered and hidden.
    void takeTargetCell(CellLayer layer);
    std::vector<AnsiString> wordLetters(int word) const;
    std::vector<AnsiString> cellCaptions(int word) const;
    int perTempo(int n) const { return n / (Tempo > 0 ? Tempo : 1); }
    int messageFontSize() const;
    void layoutCellRow(int row, int top, int boxSide);
    void placeTaskCells(int material);
    void placeOneRowTexts(int material);
    void placeRowTexts();
    void showInfinitive();
    void showPicture();
    // The training time has run out (pauses excluded).
    bool trainingTimeOver() const;
    // The strip shows a banner only with visual feedback; without it, the strip is blanked.
    void showBanner(int code);
    // A sound entry of the data file, only with auditory feedback.
    void playFeedbackSound(const char* name);
    // The message band at its size and height for a message, with text.
    void showMessageText(const AnsiString& text);
    // At a check after the training time ran out: the answer shown, the training closing; false
    // while there is time left.
    bool endCheckWhenTimeIsOver();
    // The verdict's feedback in state; true for a wrong answer, whose marks come next.
    bool startFeedback(int state);
    // The end of a verdict's feedback: the next task, a correction or the expected letters.
    void endFeedback();
    // The close of a training before its controls are freed: every timer stopped, the results
    // completed, logged and handed over.
    void closeTraining();
    // The training's own end (its closing message ran out, Esc during it, or the form cannot
    // run the training): UserBreak stays as the training left it. Every other close, by the
    // window, the host or a signal, breaks the training off.
    void closeFromCycle();
    // What a resize leaves on screen of the task it dropped: nothing, so that only the intro
    // shows.
    void hideAbandonedTask();
    // The on-screen keyboard deactivated and deleted, its host closed to nothing.
    void freeKeyboard();
    // The letter of a letter key, "" when the key gives none.
    static AnsiString keyLetter(WORD key, TShiftState shift);
    void emptyCurrentCell();
    bool inKeyboardMode() const;
    void applyKeyTable(WORD key, TShiftState shift, bool ctrlAlone);
    void choosePace();
    // The demonstration solved the task on screen: it is shown solved, the next follows later.
    void finishDemoTask();
    // The demonstration's steps, one per tick of TimerTics, chosen by DemoStep; each sets the
    // step that follows.
    void demoStop();
    void demoNextTask();
    void demoPickLetter(); // Takes the expected letter of the cursor cell.
    void demoActivate(); // Enters the on-screen keyboard.
    void demoSeek(); // Compares the selected key with the letter.
    void demoRight();
    void demoDown();
    void demoPress();
    // A resize dropped the task the demonstration was typing: after a pause it goes on with the
    // next one.
    void demoAfterResize();
    // Lays the control strip out for its present size, with the buttons wired to the form.
    void buildStrip();

    FormLayoutView m_layoutView { *this };
    bool m_cellsReady { false }; // createCells made every cell; FormClose freed them.
    int m_stripBuiltWidth { 0 }; // The size the strip's buttons were laid out for; 0: not yet.
    int m_stripBuiltHeight { 0 };
    TCursor m_screenCursor { crDefault }; // The screen's cursor before the form was shown.
    bool m_cellCreationFails { false };
    bool m_closeFromCycle { false }; // The close under way is the training's own end.
};

// The two forms the host reaches, exported as the data symbols "_MirvelMainForm" and
// "_MirvelPanelForm" (names no C++ identifier may take). Null before InitializeScriptForms and
// after FinalizeScriptForms, which deletes them.
[[gnu::visibility("default")]] extern TMirvelMainForm* MirvelMainForm __asm__("_MirvelMainForm");
[[gnu::visibility("default")]] extern TMirvelPanelForm* MirvelPanelForm __asm__("_MirvelPanelForm");
