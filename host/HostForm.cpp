#include "host/HostForm.h"

#include "host/ResultsReport.h"
#include "platform/SysUtils.h"
#include "platform/TButton.h"
#include "platform/TFont.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"

#include <algorithm>

namespace {

constexpr int kMargin = 12;
constexpr int kTitleHeight = 40;
// The module's settings panel; the place is as large until a panel is embedded.
constexpr int kPanelWidth = 608;
constexpr int kPanelHeight = 375;
constexpr int kMinResultsWidth = 120;
constexpr int kButtonWidth = 180;
constexpr int kButtonHeight = 32;
constexpr int kStatusHeight = 48;
constexpr int kResultsGap = 6;
constexpr TColor kErrorColour = clMaroon;

void AddLine(TLabel& label, const AnsiString& text)
{
    const AnsiString shown = label.Caption();
    label.SetCaption(shown.IsEmpty() ? text : shown + "\n" + text);
}

} // namespace

HostForm::HostForm(TComponent* AOwner)
    : TForm(AOwner)
{
    // The window is the form: the window's frame and title bar are the only ones.
    SetBorderStyle(bsNone);
    SetCaption("Mirvel");
    Font()->SetName("Arial");
    Font()->SetSize(10);

    m_title = new TLabel(this);
    m_title->SetParent(this);
    m_title->Font()->SetSize(18);
    m_title->Font()->SetStyle(TFontStyles() << fsBold);
    m_typeName = new TLabel(this);
    m_typeName->SetParent(this);
    m_typeName->Font()->SetColor(clGray);

    m_panelPlace = new TPanel(this);
    m_panelPlace->SetParent(this);
    m_panelPlace->SetBevelOuter(bvLowered);
    m_panelPlace->SetCaption("Moduł nie ma panelu ustawień.");

    m_start = new TButton(this);
    m_start->SetParent(this);
    m_start->SetCaption("Rozpocznij trening");
    m_start->SetDefault(true);
    m_start->OnClick = [this](TObject*) {
        if (OnStart)
            OnStart();
    };

    m_status = new TLabel(this);
    m_status->SetParent(this);
    m_status->SetWordWrap(true);
    m_status->Font()->SetColor(kErrorColour);

    m_resultsBox = new TPanel(this);
    m_resultsBox->SetParent(this);
    m_resultsBox->SetBevelOuter(bvLowered);
    m_resultsBox->SetColor(clWhite);
    m_resultsHeader = new TLabel(this);
    m_resultsHeader->SetParent(m_resultsBox);
    m_resultsHeader->SetWordWrap(true);
    m_resultsHeader->SetCaption(AnsiString("Wyniki treningów (") + kScoreRange + ")");
    m_resultsHeader->Font()->SetStyle(TFontStyles() << fsBold);
    m_resultsNote = new TLabel(this);
    m_resultsNote->SetParent(m_resultsBox);
    m_resultsNote->SetWordWrap(true);
    m_resultsNote->SetVisible(false);

    Arrange();
    SetWindowState(wsMaximized);
}

HostForm::~HostForm()
{
    // This window's destructor would free the module's panel with the other children.
    ReturnPanel();
}

void HostForm::EmbedPanel(TPanel* panel)
{
    // A panel borrowed earlier goes home first; passing null therefore just gives it back.
    ReturnPanel();
    if (!panel)
        return;
    m_panel = panel;
    // Parent and bounds are read before the move, since SetParent and Arrange overwrite them. The
    // rectangle holds right and bottom edges: a 608x375 panel at 8, 8 is kept as 8, 8, 616, 383.
    m_panelHome = panel->Parent();
    m_panelHomeBounds = { panel->Left(), panel->Top(), panel->Left() + panel->Width(),
        panel->Top() + panel->Height() };
    // Asks both components to report their destruction to Notification, so neither pointer
    // outlives its object.
    FreeNotification(panel);
    if (m_panelHome)
        FreeNotification(m_panelHome);
    panel->SetParent(this);
    m_panelPlace->Hide();
    Arrange();
}

void HostForm::ReturnPanel()
{
    if (!m_panel)
        return;
    TPanel* panel = m_panel;
    // Cleared before the move, so the form no longer counts the panel as borrowed while it changes
    // parents.
    m_panel = nullptr;
    RemoveFreeNotification(panel);
    if (m_panelHome) {
        RemoveFreeNotification(m_panelHome);
        panel->SetParent(m_panelHome);
        panel->SetBoundsRect(m_panelHomeBounds);
    } else {
        // The former parent is gone or never existed. Detaching still matters: a panel left here
        // would be freed with this window's children.
        panel->SetParent(nullptr);
    }
    m_panelHome = nullptr;
    m_panelPlace->Show();
}

void HostForm::SetModuleTitle(const AnsiString& title, const AnsiString& typeName)
{
    m_title->SetCaption(title);
    m_typeName->SetCaption(typeName);
    SetCaption(title.IsEmpty() ? AnsiString("Mirvel") : title);
    // The type name stands to the right of the title, so a new title moves it.
    Arrange();
}

void HostForm::AddResults(const AnsiString& summary)
{
    auto* line = new TLabel(this);
    line->SetParent(m_resultsBox);
    line->SetWordWrap(true);
    // The width is set before the caption so that the text wraps to the box, and the line's
    // height, which Arrange stacks by, follows from that.
    line->SetWidth(m_resultsBox->ClientWidth() - 2 * kResultsGap);
    // Numbered before it is added: with two lines in the list the new one starts with "3. ".
    line->SetCaption(IntToStr(static_cast<int>(m_results.size()) + 1) + ". " + summary);
    m_results.push_back(line);
    Arrange();
}

void HostForm::ShowStatus(const AnsiString& text)
{
    AddLine(*m_status, text);
}

void HostForm::ShowResultsNote(const AnsiString& text)
{
    AddLine(*m_resultsNote, text);
    m_resultsNote->Show();
    Arrange();
}

void HostForm::Notification(TComponent* AComponent, TOperation Operation)
{
    TForm::Notification(AComponent, Operation);
    if (Operation != opRemove)
        return;
    // Only the pointer is dropped; the component is already being destroyed and must not be
    // touched. Losing the former parent leaves a borrowed panel in place, and ReturnPanel then
    // detaches it.
    if (AComponent == m_panel)
        m_panel = nullptr;
    if (AComponent == m_panelHome)
        m_panelHome = nullptr;
}

void HostForm::Resized()
{
    TForm::Resized();
    if (m_resultsBox)
        Arrange();
}

void HostForm::Arrange()
{
    const int panelWidth = m_panel ? m_panel->Width() : kPanelWidth;
    const int panelHeight = m_panel ? m_panel->Height() : kPanelHeight;
    const int resultsLeft = kMargin + panelWidth + kMargin;
    const int resultsWidth = std::max(kMinResultsWidth, ClientWidth() - resultsLeft - kMargin);
    const int top = kMargin + kTitleHeight;
    const int resultsHeight = std::max(
        panelHeight + kMargin + kButtonHeight + kStatusHeight, ClientHeight() - top - kMargin);

    m_title->SetLeft(kMargin);
    m_title->SetTop(kMargin / 2);
    m_typeName->SetLeft(kMargin + m_title->Width() + kMargin);
    m_typeName->SetTop(kMargin / 2 + m_title->Height() - m_typeName->Height() - 3);

    m_panelPlace->SetBounds(kMargin, top, panelWidth, panelHeight);
    if (m_panel)
        m_panel->SetBounds(kMargin, top, panelWidth, panelHeight);
    const int buttonTop = top + panelHeight + kMargin;
    m_start->SetBounds(kMargin, buttonTop, kButtonWidth, kButtonHeight);
    const int statusLeft = kMargin + kButtonWidth + kMargin;
    m_status->SetLeft(statusLeft);
    m_status->SetTop(buttonTop);
    m_status->SetWidth(panelWidth - kButtonWidth - kMargin);

    m_resultsBox->SetBounds(resultsLeft, top, resultsWidth, resultsHeight);
    m_resultsHeader->SetLeft(kResultsGap);
    m_resultsHeader->SetWidth(m_resultsBox->ClientWidth() - 2 * kResultsGap);
    m_resultsHeader->SetTop(kResultsGap);
    int y = m_resultsHeader->Top() + m_resultsHeader->Height() + kResultsGap;
    m_resultsNote->SetLeft(kResultsGap);
    m_resultsNote->SetWidth(m_resultsBox->ClientWidth() - 2 * kResultsGap);
    m_resultsNote->SetTop(y);
    if (m_resultsNote->Visible())
        y += m_resultsNote->Height() + kResultsGap;
    // The newest lines first below the header; what does not fit any more is hidden.
    for (auto it = m_results.rbegin(); it != m_results.rend(); ++it) {
        TLabel* line = *it;
        line->SetWidth(m_resultsBox->ClientWidth() - 2 * kResultsGap);
        line->SetLeft(kResultsGap);
        line->SetTop(y);
        line->SetVisible(y + line->Height() <= m_resultsBox->ClientHeight() - kResultsGap);
        y += line->Height() + kResultsGap;
    }
}
