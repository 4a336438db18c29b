// The exercise form's start of a training and its screen layout.
#include "controls/Cclock.h"
#include "controls/InfoPanel.h"
#include "controls/TLInfo.h"
#include "controls/TMyImage.h"
#include "controls/UntControlPanel.h"
#include "engine/Cthisproperties.h"
#include "form/MainForm.h"
#include "form/detail/MainFormConstants.h"
#include "platform/Dialogs.h"
#include "platform/FileUtils.h"
#include "platform/Sound.h"
#include "platform/SysUtils.h"
#include "platform/TBrush.h"
#include "platform/TCheckBox.h"
#include "platform/TFont.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/TPen.h"
#include "platform/TScreen.h"
#include "platform/TShape.h"
#include "platform/TTimer.h"
#include "settings/PanelCont.h"

#include <new>

namespace {

constexpr int kFramePenWidth = 2;
constexpr int kDialSidePx = 96;
constexpr int kIntroCountdown = 5;
constexpr int kStripLayout = 10;
constexpr int kButtonsWithDialPercent = 40;
constexpr int kButtonsWithoutDialPercent = 30;
constexpr TColor kCaptionColour = clRed;
constexpr TColor kButtonColour = clWhite;
constexpr int kButtonBorderPx = 3;
// The strip's button slots of TAK, NIE and GOTOWE.
constexpr int kButtonSlotTak = 5;
constexpr int kButtonSlotNie = 6;
constexpr int kButtonSlotGotowe = 7;

// The data file beside the host program, by which the strip opens its own reader.
AnsiString DataFilePath()
{
    return ExtractFileDir(ParamStr0()) + "\\tyv_Mirvel.dat";
}

} // namespace

void TMirvelMainForm::FormShow(TObject*)
{
    // A touch screen's training hides the cursor and FormClose gives it back; a host may have
    // handed over no screen object.
    m_screenCursor = Screen ? Screen->Cursor() : crDefault;
    m_closeFromCycle = false;
    if (LoadFailed) {
        closeFromCycle();
        return;
    }
    // The settings form the host was given is the one the training reads and writes.
    Scenario.SetPanelForm(MirvelPanelForm);
    Scenario.PropertiesFromForm();
    const CThisProperties& settings = Scenario.Properties;
    SetColor(kFormColour);
    ControlStrip = new ControlPanel(Owner(), DataFilePath());
    ControlStrip->SetParent(this);
    m_stripBuiltWidth = 0;
    m_stripBuiltHeight = 0;
    // Before the cells: a training that closes for want of them reports its own start.
    SessionStart = SteadyNow();
    Scenario.resetSession();
    UserBreak = false;
    try {
        createCells();
    } catch (...) {
        MessageDlg("Błąd alokacji pamięci!", mtError, TMsgDlgButtons() << mbCancel, 0);
        closeFromCycle();
        // Without its cells the form can show no task: the training closes at once.
        return;
    }
    PCenter->Show();
    if (WindowState() == wsMaximized)
        FormResize(this);
    else
        SetWindowState(wsMaximized);
    InputBlocked = false;

    buildStrip();

    Tempo = settings.Szybkosc;
    StartLevel = settings.Poziom + 1;
    clearTaskView();
    PCenter->Hide();
    LMessage->Font()->SetSize(messageFontSize());
    LMessage->SetTop(Height() / 3);
    LMessage->SetCaption("Proszę wpisać brakujące litery.");
    Scenario.Task.Countdown = kIntroCountdown;
    Scenario.Task.State = tsIntro;
    TimerSec->SetEnabled(true);
    if (settings.InformacjaSluchowa)
        Scenario.DataFile.playSound("Proszę wpisać brakujące litery.wav", SND_ASYNC, false);
    if (settings.Ekran && Screen)
        Screen->SetCursor(crNone);
}

void TMirvelMainForm::FormResize(TObject*)
{
    layoutForm();
    const bool stripBuilt = ControlStrip && m_stripBuiltWidth > 0;
    if (stripBuilt
        && (ControlStrip->Width() != m_stripBuiltWidth
            || ControlStrip->Height() != m_stripBuiltHeight))
        buildStrip();
    // Whatever task was on screen is dropped; the intro's countdown shows the next one, which
    // takes keys again even after the training time ran out.
    if (Visible() && !LoadFailed) {
        // A demonstration about to start has cleared the view itself and shows its first task
        // at once. The next task's keyboard is built for the new size.
        if (Scenario.Task.State != tsDemo)
            hideAbandonedTask();
        freeKeyboard();
        Scenario.Task.State = tsIntro;
        InputBlocked = false;
        demoAfterResize();
    }
}

void TMirvelMainForm::hideAbandonedTask()
{
    // The cells were just put back on the starting grid, and the texts, picture and keyboard
    // still stand where the old size had them.
    clearTaskView();
    PCenter->Hide();
    if (PSummary)
        PSummary->Hide();
    if (ControlStrip && m_stripBuiltWidth > 0)
        ControlStrip->showResult(kNoBanner);
}

// The strip is laid out for its size once: a window of a new size gets it laid out anew.
void TMirvelMainForm::buildStrip()
{
    ControlStrip->SetWidth(ClientWidth());
    ControlStrip->SetHeight(ClientHeight() / 8);
    ControlStrip->SetTop(ClientHeight() - ControlStrip->Height());
    ControlStrip->Hide();
    ControlStrip->setInfoMode(Scenario.Properties.InfoPanelMode);
    const bool dial = MirvelPanelForm && MirvelPanelForm->CkCzasReakcji
        && MirvelPanelForm->CkCzasReakcji->Checked();
    ControlStrip->buildLayout(kStripLayout, false, dial,
        dial ? kButtonsWithDialPercent : kButtonsWithoutDialPercent, true, true);
    ControlStrip->setCursorAll(Cursor());
    ControlStrip->setInfoText(1, "Mirvel");
    ControlStrip->setCaptionColors(kCaptionColour);
    ControlStrip->setButtonsColor(kButtonColour);
    ControlStrip->setButtonsBorderWidth(kButtonBorderPx);
    ControlStrip->setButtonClick(kButtonSlotTak, [this](TObject* s) { PTakClick(s); });
    ControlStrip->setButtonClick(kButtonSlotNie, [this](TObject* s) { PNieClick(s); });
    ControlStrip->setButtonClick(kButtonSlotGotowe, [this](TObject* s) { PGotoweClick(s); });
    ControlStrip->showResult(kNoBanner);
    ControlStrip->Show();
    m_stripBuiltWidth = ControlStrip->Width();
    m_stripBuiltHeight = ControlStrip->Height();
}

void TMirvelMainForm::createCells()
{
    for (int r = 0; r < kCellRows; ++r) {
        if (m_cellCreationFails && r == 1)
            throw std::bad_alloc();
        for (int c = 0; c < kCellsPerRow; ++c) {
            TShape* box = new TShape(this);
            SCellBoxes[r][c] = box;
            box->SetParent(PCenter);
            box->Brush()->SetColor(Color());
            TShape* frame = new TShape(this);
            SCellFrames[r][c] = frame;
            frame->Pen()->SetColor(kCellFramePen);
            frame->SetParent(PCenter);
            TLabel* cell = new TLabel(this);
            LCells[r][c] = cell;
            cell->SetParent(PCenter);
            cell->SetLayout(tlCenter);
            cell->SetAlignment(taCenter);
            cell->SetColor(kCellColour);
            cell->SetAutoSize(false);
            cell->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
                LabelKratkaMouseDown(s, b, sh, x, y);
            };
        }
        TShape* wordFrame = new TShape(this);
        SWordFrames[r] = wordFrame;
        wordFrame->SetParent(PCenter);
        wordFrame->Brush()->SetColor(Color());
        wordFrame->Pen()->SetWidth(kBoxPenWidth);
    }
    SInfinitiveFrame = new TShape(PCenter);
    SInfinitiveFrame->SetParent(PCenter);
    SInfinitiveFrame->Brush()->SetColor(kCellColour);
    SInfinitiveFrame->Pen()->SetWidth(kBoxPenWidth);
    SInfinitiveFrame->BringToFront();
    for (TLabel* before : { LID_1, LID_2, LID_3 }) {
        before->SetParent(PCenter);
        before->SetLayout(tlCenter);
        before->SetAlignment(taCenter);
        before->SetAutoSize(false);
    }
    for (TLabel* after : { LBD_1, LBD_2, LBD_3 }) {
        after->SetParent(PCenter);
        after->SetLayout(tlCenter);
        after->SetAlignment(taLeftJustify);
        after->SetAutoSize(false);
    }
    m_cellsReady = true;
}

// Boxes are placed closer than their width, so neighbours overlap by 20 while the labels inside
// them just touch. On a form 1500 wide with a side of 100, the boxes start at 375 and 455, and the
// labels, 80 wide, at 385 and 465.
void TMirvelMainForm::layoutCellRow(int row, int top, int boxSide)
{
    const int w = Width();
    const int cellSide = boxSide - 20;
    for (int c = 0; c < kCellsPerRow; ++c) {
        TShape* box = SCellBoxes[row][c];
        box->SetBounds(w / 4 + c * cellSide, top, boxSide, boxSide);
        // Boxes start hidden, as only the cursor's box is to be seen. Sending them to the back and
        // the label to the front keeps the letter readable over both shapes.
        box->Hide();
        box->Pen()->SetColor(kCellBoxPen);
        box->Pen()->SetWidth(kBoxPenWidth);
        box->SendToBack();
        TLabel* cell = LCells[row][c];
        cell->SetBounds(box->Left() + 10, box->Top() + 5, cellSide, cellSide);
        TShape* frame = SCellFrames[row][c];
        frame->Pen()->SetWidth(kFramePenWidth);
        frame->SetBounds(cell->Left() - 2, cell->Top() - 2, cell->Width() + 4, cell->Height() + 4);
        frame->Pen()->SetColor(kCellFramePen);
        frame->Show();
        cell->BringToFront();
    }
}

void TMirvelMainForm::layoutForm()
{
    if (!Visible())
        return;
    if (LoadFailed) {
        closeFromCycle();
        return;
    }
    if (ControlStrip) {
        ControlStrip->SetHeight(ClientHeight() / 8);
        ControlStrip->SetWidth(ClientWidth());
        ControlStrip->SetTop(ClientHeight() - ControlStrip->Height());
    }
    const int w = Width();
    const int h = Height();
    PCenter->SetWidth(w);
    PCenter->SetHeight(h);
    Clock->setSize(kDialSidePx);
    LMessage->fitToParent();
    Picture->resize();
    if (!m_cellsReady)
        return;

    const int b = w / 15;
    switch (Scenario.Properties.MaterialCw) {
    case 0:
    case 1: {
        layoutCellRow(0, h / 2 + h / 4, b);
        const TLabel* first = LCells[0][0];
        LInitDescr->SetBounds(5, first->Top(), (w - b) / 2 - 24, first->Height());
        LInitDescr->Show();
        LBackDescr->SetBounds(first->Left() + first->Width() + 24, first->Top(),
            LBackDescr->Width(), first->Height());
        LBackDescr->Show();
        LBackDescr2->Hide();
        for (TLabel* row : { LID_1, LID_2, LID_3, LBD_1, LBD_2, LBD_3 })
            row->Hide();
        LQuestion->SetTop(h / 4);
        LSecQuestion->SetTop(LQuestion->Top());
        break;
    }
    case 2:
        for (int r = 0; r < kCellRows; ++r)
            layoutCellRow(r, static_cast<int>(h * 0.42 + (h / 8) * (r + 1) - 10), b);
        for (TLabel* oneRow : { LBackDescr2, LBackDescr, LInitDescr })
            oneRow->Hide();
        for (TLabel* row : { LID_1, LID_2, LID_3, LBD_1, LBD_2, LBD_3 })
            row->Show();
        LQuestion->Hide();
        LSecQuestion->Hide();
        break;
    default:
        break;
    }
}
