#include "form/MainForm.h"

#include "controls/Cclock.h"
#include "controls/InfoPanel.h"
#include "controls/Kbdpanel.h"
#include "controls/TLInfo.h"
#include "controls/TMyImage.h"
#include "controls/UntControlPanel.h"
#include "form/Cdisplaypositions.h"
#include "form/detail/MainFormConstants.h"
#include "form/detail/TaskCycle.h"
#include "platform/Random.h"
#include "platform/TButton.h"
#include "platform/TDateTime.h"
#include "platform/TFont.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/TScreen.h"
#include "platform/TShape.h"
#include "platform/TTimer.h"

#include <type_traits>

TMirvelMainForm* MirvelMainForm = nullptr;
TMirvelPanelForm* MirvelPanelForm = nullptr;

namespace {

constexpr int kFormFontHeight = -37;
constexpr int kRowFontHeight = -16;
constexpr int kQuestionHeightPx = 41; // One line of the form's font.
constexpr int kTextHeightPx = 41;
constexpr int kRowTextHeightPx = 20;
constexpr unsigned kSecondMs = 1000;
constexpr double kUnixEpoch = 25569.0; // 1970-01-01 as a TDateTime.
constexpr double kSecondsPerDay = 86400.0;

// A component of the form's resource: made with its owner and named; a control also gets its
// parent.
template <class T> T* MakeNamed(TComponent* owner, const char* name, TWinControl* parent = nullptr)
{
    auto* component = new T(owner);
    component->SetName(name);
    // The choice is made at compile time because a timer is no control and has no SetParent to
    // compile against.
    if constexpr (std::is_base_of_v<TControl, T>)
        component->SetParent(parent);
    return component;
}

TLabel* MakeLabel(TComponent* owner, TWinControl* parent, const char* name)
{
    // With automatic sizing on, a new caption would change the size that the form and the layout
    // give the label.
    auto* label = MakeNamed<TLabel>(owner, name, parent);
    label->SetAutoSize(false);
    label->SetLayout(tlCenter);
    return label;
}

// The keyboard reports by clicking these buttons; nobody sees or presses them.
TButton* MakeNotifier(TComponent* owner, TWinControl* parent, const char* name)
{
    auto* button = MakeNamed<TButton>(owner, name, parent);
    button->SetEnabled(false);
    button->SetVisible(false);
    return button;
}

TTimer* MakeTimer(TComponent* owner, const char* name, unsigned intervalMs)
{
    auto* timer = MakeNamed<TTimer>(owner, name);
    // A new timer starts out enabled, so it is stopped at once and cannot tick before a training
    // starts it.
    timer->SetEnabled(false);
    timer->SetInterval(intervalMs);
    return timer;
}

template <class T> void FreeAndNull(T*& object)
{
    // Deleting null does nothing, so clearing the pointer lets the close and the destructor both
    // go through the same objects.
    delete object;
    object = nullptr;
}

// Seconds since 1970 by the platform clock, so that a test's virtual clock decides the seed.
unsigned CalendarSeconds()
{
    // A clock value of 25570.5 is one and a half days after the epoch and gives 129600.
    return static_cast<unsigned>((static_cast<double>(Now()) - kUnixEpoch) * kSecondsPerDay);
}

} // namespace

TMirvelMainForm::TMirvelMainForm(TComponent* owner)
    : TForm(owner)
{
    buildResource();
    bindEvents();

    LoadFailed = false;
    if (!Scenario.LoadResources()) {
        // The form stays alive but without its task controls. LoadFailed makes
        // InitializeScriptForms return -1, and TextDataError makes ShowExerForm show a message and
        // return before ShowModal, so no training runs on the half-built form.
        LoadFailed = true;
        TextDataError = true;
        return;
    }
    TextDataError = false;
    createTaskControls();
    Scenario.reportMissingPictures();
    TimerSec->SetEnabled(false);
    Srand(CalendarSeconds());
    PSummary = new InfoPanel(this);
    PSummary->SetParent(this);
    PSummary->Hide();
    PParent->SetHeight(1);
}

TMirvelMainForm::~TMirvelMainForm()
{
    // OnDestroy uses the cells, which are members of this class: it runs while they exist.
    DoDestroy();
    // These handlers call into this class. They are dropped before the base class is torn down,
    // since an event raised there would reach members that no longer exist.
    OnClose = nullptr;
    OnResize = nullptr;
    OnShow = nullptr;
    OnKeyDown = nullptr;
    OnKeyUp = nullptr;
    // What a training made and a close did not free: the keyboard's keys belong to this form,
    // and the strip, owned by the form's owner, holds handlers into this form.
    FreeAndNull(Keyboard);
    FreeAndNull(DisplayPositions);
    FreeAndNull(ControlStrip);
}

void TMirvelMainForm::buildResource()
{
    SetName("MirvelMainForm");
    SetBorderStyle(bsNone);
    SetColor(kFormColour);
    Font()->SetName("Arial");
    Font()->SetHeight(kFormFontHeight);
    SetPosition(poScreenCenter);

    // PCenter has to exist before the labels and the keyboard's panel, which are made with it as
    // their parent.
    PCenter = MakeNamed<TPanel>(this, "PCenter", this);
    PCenter->SetBevelOuter(bvNone);
    PCenter->SetColor(kFormColour);
    PCenter->SetFullRepaint(false);

    LQuestion = MakeLabel(this, PCenter, "LQuestion");
    LSecQuestion = MakeLabel(this, PCenter, "LSecQuestion");
    for (TLabel* question : { LQuestion, LSecQuestion }) {
        question->SetAlignment(taCenter);
        question->SetTransparent(true);
        question->SetHeight(kQuestionHeightPx);
    }
    LInitDescr = MakeLabel(this, PCenter, "LInitDescr");
    LInitDescr->SetAlignment(taRightJustify);
    LBackDescr = MakeLabel(this, PCenter, "LBackDescr");
    LBackDescr2 = MakeLabel(this, PCenter, "LBackDescr2");
    for (TLabel* text : { LInitDescr, LBackDescr, LBackDescr2 })
        text->SetHeight(kTextHeightPx);
    LBackDescr->SetTransparent(true);
    LBackDescr2->SetTransparent(true);

    LID_1 = MakeLabel(this, PCenter, "LID_1");
    LID_2 = MakeLabel(this, PCenter, "LID_2");
    LID_3 = MakeLabel(this, PCenter, "LID_3");
    LBD_1 = MakeLabel(this, PCenter, "LBD_1");
    LBD_2 = MakeLabel(this, PCenter, "LBD_2");
    LBD_3 = MakeLabel(this, PCenter, "LBD_3");
    // The sentence rows get a font of their own, since they would otherwise take over the form's
    // much larger one.
    for (TLabel* row : { LID_1, LID_2, LID_3, LBD_1, LBD_2, LBD_3 }) {
        row->Font()->SetName("Arial");
        row->Font()->SetHeight(kRowFontHeight);
        row->SetHeight(kRowTextHeightPx);
    }

    LBezokolicznik = MakeLabel(this, PCenter, "LBezokolicznik");
    LBezokolicznik->SetAlignment(taCenter);
    LBezokolicznik->SetTransparent(true);

    PParent = MakeNamed<TPanel>(this, "PParent", PCenter);
    PParent->SetBevelOuter(bvNone);
    PParent->SetParentColor(true);

    BActiveNotifier = MakeNotifier(this, PCenter, "BActiveNotifier");
    BPressNotifier = MakeNotifier(this, this, "BPressNotifier");
    BEscapeNotifier = MakeNotifier(this, this, "BEscapeNotifier");

    TimerSec = MakeTimer(this, "TimerSec", kSecondMs);
    TimerOpoznienie = MakeTimer(this, "TimerOpoznienie", kArrowGuardMs);
    TimerTics = MakeTimer(this, "TimerTics", kSecondMs);
}

void TMirvelMainForm::bindEvents()
{
    // Every handler is a member of this form, bound to components this form owns.
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnDestroy = [this](TObject* s) { FormDestroy(s); };
    OnKeyDown = [this](TObject* s, WORD& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    OnKeyUp = [this](TObject* s, WORD& k, TShiftState sh) { FormKeyUp(s, k, sh); };
    OnResize = [this](TObject* s) { FormResize(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    // The notifiers and timers are dereferenced here, so buildResource must have run before.
    BActiveNotifier->OnClick = [this](TObject* s) { BActiveNotifierClick(s); };
    BPressNotifier->OnClick = [this](TObject* s) { BPressNotifierClick(s); };
    BEscapeNotifier->OnClick = [this](TObject* s) { BEscapeNotifierClick(s); };
    TimerSec->OnTimer = [this](TObject* s) { TimerSecTimer(s); };
    TimerOpoznienie->OnTimer = [this](TObject* s) { TimerOpoznienieTimer(s); };
    TimerTics->OnTimer = [this](TObject* s) { TimerTicsTimer(s); };
}

void TMirvelMainForm::createTaskControls()
{
    PCenter->SetLeft(0);
    PCenter->SetTop(0);
    // The clock keeps to the scenario's own data, so it is made only after LoadResources
    // succeeded. Clock, Picture and LMessage are left to their owners and are therefore not
    // deleted in freeTrainingControls.
    Clock = new CClock(PCenter, &Scenario.DataFile);
    Clock->setParent(PCenter);
    Clock->Hide(); // The strip's dial is the one the user sees.
    Picture = new TMyImage(PCenter);
    LMessage = new TLInfo(this);
    LBezokolicznik->Show();
    LBezokolicznik->SetParent(PCenter);
    DemoLevelTasks = 0;
    DemoTasks = 0;
    DemoLevel = 0;
    DemoPresses = 0;
}

void TMirvelMainForm::FormDestroy(TObject*)
{
    // Reached through DoDestroy in the destructor. After a close the pointers are already null and
    // the loop does nothing; otherwise it frees what the training left.
    for (int r = 0; r < kCellRows; ++r) {
        for (int c = 0; c < kCellsPerRow; ++c) {
            FreeAndNull(SCellBoxes[r][c]);
            FreeAndNull(SCellFrames[r][c]);
        }
    }
}

void TMirvelMainForm::FormClose(TObject*, TCloseAction&)
{
    TimerSec->SetEnabled(false);
    if (!m_closeFromCycle)
        UserBreak = true;
    m_closeFromCycle = false;
    closeTraining();
    freeTrainingControls();
    if (Screen)
        Screen->SetCursor(m_screenCursor);
}

void TMirvelMainForm::closeFromCycle()
{
    m_closeFromCycle = true;
    Close();
}

void TMirvelMainForm::freeTrainingControls()
{
    // Cleared before the first delete, so that isCell, isInsideArrays and cellCaptions stop
    // relying on cells that are about to go, even if a deletion sets off an event.
    m_cellsReady = false;
    for (int r = 0; r < kCellRows; ++r) {
        for (int c = 0; c < kCellsPerRow; ++c) {
            FreeAndNull(SCellBoxes[r][c]);
            FreeAndNull(SCellFrames[r][c]);
            FreeAndNull(LCells[r][c]);
        }
        FreeAndNull(SWordFrames[r]);
    }
    FreeAndNull(Keyboard);
    // This is the global layout object, which holds references to the view, the settings and the
    // task; after a close, readers find null.
    FreeAndNull(DisplayPositions);
    FreeAndNull(SInfinitiveFrame);
    FreeAndNull(ControlStrip);
}

int TMirvelMainForm::cellWords() const
{
    return std::min(Scenario.Task.getWordCount(), kCellRows);
}

int TMirvelMainForm::cellLetters(int word) const
{
    // A word outside the shown rows has 0 letters, so the loops in wordLetters and cellCaptions do
    // not run for it. A word of 20 letters counts as 16.
    return word >= 0 && word < cellWords()
        ? std::min(Scenario.Task.getLetterCount(word), kCellsPerRow)
        : 0;
}

bool TMirvelMainForm::isCell(int word, int letter) const
{
    return m_cellsReady && word >= 0 && word < cellWords() && letter >= 0
        && letter < cellLetters(word);
}

bool TMirvelMainForm::isInsideArrays(int word, int letter) const
{
    // Accepts the whole grid, while isCell accepts only letters of the current task: with a first
    // word of 5 letters, position 7 of row 0 passes here and fails there.
    return m_cellsReady && word >= 0 && word < kCellRows && letter >= 0 && letter < kCellsPerRow;
}

std::vector<AnsiString> TMirvelMainForm::wordLetters(int word) const
{
    std::vector<AnsiString> letters;
    // getLetter takes the letter before the word, the reverse of the order in which the cell
    // arrays are indexed.
    for (int j = 0; j < cellLetters(word); ++j)
        letters.push_back(Scenario.Task.getLetter(j, word));
    return letters;
}

std::vector<AnsiString> TMirvelMainForm::cellCaptions(int word) const
{
    std::vector<AnsiString> captions;
    // The result is as long as that of wordLetters, so the two match by position; before the cells
    // are made the captions are empty.
    for (int j = 0; j < cellLetters(word); ++j)
        captions.push_back(m_cellsReady ? LCells[word][j]->Caption() : AnsiString());
    return captions;
}

int TMirvelMainForm::messageFontSize() const
{
    // The tighter side decides: 1024 by 768 gives 32 from both, while 1920 by 1080 gives 45 from
    // the height.
    return std::min(ClientHeight() / 24, ClientWidth() / 32);
}
