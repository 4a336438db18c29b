#include "host/HostForm.h"

#include "platform/HeadlessBackend.h"
#include "platform/TButton.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The module's side: a settings form that owns its panel.
class HostFormTest : public ::testing::Test {
protected:
    HostFormTest()
    {
        m_panel = new TPanel(m_settings.get());
        m_panel->SetParent(m_settings.get());
        m_panel->SetBounds(5, 6, 400, 300);
    }

    // Members are destroyed in reverse order: the host goes first, while the settings form and its
    // panel still exist, and the backend outlives both forms.
    HeadlessBackend m_backend;
    std::unique_ptr<TForm> m_settings { std::make_unique<TForm>(nullptr) };
    TPanel* m_panel { nullptr };
    std::unique_ptr<HostForm> m_host { std::make_unique<HostForm>(nullptr) };
};

TEST_F(HostFormTest, EmbedsThePanelAndGivesItBackWhereItWas)
{
    m_host->EmbedPanel(m_panel);

    EXPECT_EQ(m_panel->Parent(), m_host.get());
    // The host chooses the position, (12, 52) instead of (5, 6), but keeps the width of 400.
    EXPECT_EQ(m_panel->Left(), 12);
    EXPECT_EQ(m_panel->Top(), 52);
    EXPECT_EQ(m_panel->Width(), 400);

    m_host->ReturnPanel();

    EXPECT_EQ(m_panel->Parent(), m_settings.get());
    EXPECT_EQ(m_panel->Left(), 5);
    EXPECT_EQ(m_panel->Top(), 6);
    EXPECT_EQ(m_host->BorrowedPanel(), nullptr);
}

TEST_F(HostFormTest, GivesThePanelBackWhenTheWindowGoes)
{
    m_host->EmbedPanel(m_panel);

    m_host.reset();

    EXPECT_EQ(m_panel->Parent(), m_settings.get()); // Alive, at home.
}

TEST_F(HostFormTest, ForgetsAPanelThatTheModuleFreesWhileItIsBorrowed)
{
    m_host->EmbedPanel(m_panel);

    // The settings form dies before the host here, the reverse of the fixture's normal teardown.
    m_settings.reset(); // Frees the panel, its component.

    EXPECT_EQ(m_host->BorrowedPanel(), nullptr);
    m_host.reset(); // Must not touch the freed panel.
}

TEST_F(HostFormTest, TheStartButtonRunsOnStartOnce)
{
    int starts = 0;
    m_host->OnStart = [&] { ++starts; };
    m_host->Show();
    TButton* start = m_host->StartButton();
    // The backend clicks in screen coordinates, so the button's centre is converted from its own
    // client coordinates.
    const TPoint centre = start->ClientToScreen({ start->Width() / 2, start->Height() / 2 });

    m_backend.Click(centre.X, centre.Y);

    EXPECT_EQ(starts, 1);
}

// The module's panel (608 x 375) and the results list side by side on the smallest screen.
class HostFormScreenTest : public ::testing::Test {
protected:
    HostFormScreenTest()
    {
        auto* panel = new TPanel(&m_settings);
        panel->SetParent(&m_settings);
        panel->SetBounds(0, 0, 608, 375);
        m_host.EmbedPanel(panel);
    }
    ~HostFormScreenTest() override { m_host.ReturnPanel(); }

    HeadlessBackend m_backend { TSize { 800, 600 } };
    TForm m_settings { nullptr };
    HostForm m_host { nullptr };
};

TEST_F(HostFormScreenTest, TheWindowFitsTheSmallestScreen)
{
    m_host.Show();

    EXPECT_GE(m_host.Left(), 0);
    EXPECT_GE(m_host.Top(), 0);
    EXPECT_LE(m_host.Left() + m_host.Width(), 800);
    EXPECT_LE(m_host.Top() + m_host.Height(), 600);
}

// The label of the host window whose caption begins with that text; null when there is none.
TLabel* LabelStarting(const TComponent& owner, const AnsiString& text)
{
    for (int i = 0; i < owner.ComponentCount(); ++i) {
        auto* label = dynamic_cast<TLabel*>(owner.Components(i));
        if (label && label->Caption().Pos(text) == 1)
            return label;
    }
    return nullptr;
}

// On the smallest screen the list is narrow: the header with the score's range takes more than a
// line, and the entries stand below all of it.
TEST_F(HostFormScreenTest, TheResultsHeaderWrapsAboveTheEntries)
{
    m_host.AddResults("wpis");

    const TLabel* header = LabelStarting(m_host, "Wyniki treningów (wynik od -100 do 100)");
    const TLabel* entry = LabelStarting(m_host, "1. wpis");
    ASSERT_TRUE(header && entry);
    EXPECT_GT(header->Height(), entry->Height()); // More lines than the one of the entry.
    EXPECT_GT(entry->Top(), header->Top() + header->Height());
}

// Where the results went instead of the usual place stands under the header, the entries below.
TEST_F(HostFormScreenTest, TheNoteWhereTheResultsWentStandsAboveTheEntries)
{
    m_host.AddResults("wpis");
    const TLabel* entry = LabelStarting(m_host, "1. wpis");
    ASSERT_TRUE(entry);
    const int entryTop = entry->Top();

    m_host.ShowResultsNote("Nie można zapisać wyników w /opt/a.jsonl: zapisano je w /b.jsonl.");
    m_host.ShowResultsNote("Nie można zapisać wyników w /opt/a.csv: zapisano je w /b.csv.");

    const TLabel* header = LabelStarting(m_host, "Wyniki treningów");
    const TLabel* note = LabelStarting(m_host, "Nie można zapisać wyników w /opt/a.jsonl");
    ASSERT_TRUE(header && note);
    EXPECT_TRUE(note->Visible());
    EXPECT_EQ(note->Caption(),
        "Nie można zapisać wyników w /opt/a.jsonl: zapisano je w /b.jsonl.\n"
        "Nie można zapisać wyników w /opt/a.csv: zapisano je w /b.csv.");
    EXPECT_GE(note->Top(), header->Top() + header->Height());
    EXPECT_GE(entry->Top(), note->Top() + note->Height());
    EXPECT_GT(entry->Top(), entryTop);
}

// A results entry added in a wide window is wrapped again when the window narrows: its lines
// stay whole and the next entry stands below them.
TEST_F(HostFormScreenTest, TheEntriesWrapAgainWhenTheWindowNarrows)
{
    m_host.SetBounds(0, 0, 1600, 600);
    m_host.AddResults("pierwszy wpis z tekstem dłuższym niż wąska lista wyników okna");
    m_host.AddResults("drugi");
    const TLabel* first = LabelStarting(m_host, "1. pierwszy");
    const TLabel* second = LabelStarting(m_host, "2. drugi");
    ASSERT_TRUE(first && second);
    const int wideHeight = first->Height();

    m_host.SetBounds(0, 0, 800, 600);

    EXPECT_GT(first->Height(), wideHeight);
    EXPECT_GT(first->Top(), second->Top() + second->Height());
}

} // namespace
