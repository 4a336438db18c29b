/*
 * Checks how a host form borrows a panel owned by another form, places it, hands it back and copes
 * when either side is destroyed first. The fixture builds a settings form, its panel and the host;
 * tests embed the panel and then compare its parent and bounds. Two more tests drive the start
 * button through the headless backend and measure the window on a small screen.
 */
#include "host/HostForm.h"

#include "platform/HeadlessBackend.h"
#include "platform/TButton.h"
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
TEST(HostFormScreenTest, TheWindowFitsTheSmallestScreen)
{
    HeadlessBackend backend({ 800, 600 });
    TForm settings(nullptr);
    auto* panel = new TPanel(&settings);
    panel->SetParent(&settings);
    panel->SetBounds(0, 0, 608, 375);
    HostForm host(nullptr);

    host.EmbedPanel(panel);
    host.Show();

    EXPECT_GE(host.Left(), 0);
    EXPECT_GE(host.Top(), 0);
    EXPECT_LE(host.Left() + host.Width(), 800);
    EXPECT_LE(host.Top() + host.Height(), 600);
    host.ReturnPanel();
}

} // namespace
