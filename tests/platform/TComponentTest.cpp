/*
 * Checks who frees whom in a tree of components, and who is told about it. Owners free what they
 * own and parents free their child controls, so one object can be reached in two ways and has to
 * unlink itself from both when it dies. Small subclasses make the deaths visible by writing to a
 * log, a counter or a pointer that belongs to the test. Further tests cover class names, the name
 * and tag, and the notices sent between components of different owners.
 */
#include "platform/TComponent.h"

#include "platform/HeadlessBackend.h"
#include "platform/TButton.h"
#include "platform/TCheckBox.h"
#include "platform/TComboBox.h"
#include "platform/TEdit.h"
#include "platform/TForm.h"
#include "platform/TGroupBox.h"
#include "platform/TImage.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/TRadioButton.h"
#include "platform/TRadioGroup.h"
#include "platform/TShape.h"
#include "platform/TSpeedButton.h"
#include "platform/TTimer.h"
#include "platform/TUpDown.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Writes its name to a shared log when it dies.
class Tracked : public TComponent {
public:
    // The log is held by reference and written from the destructor, so it has to be declared
    // before the owner that frees this object.
    Tracked(TComponent* owner, std::vector<std::string>& log, std::string name)
        : TComponent(owner)
        , m_log(log)
        , m_name(std::move(name))
    {
    }
    ~Tracked() override { m_log.push_back(m_name); }

private:
    std::vector<std::string>& m_log;
    std::string m_name;
};

// Counts its deaths in the caller's variable, and overrides ClassName so that the table of class
// names also covers a class derived from a control.
class TrackedLabel : public TLabel {
public:
    TrackedLabel(TComponent* owner, int& deaths)
        : TLabel(owner)
        , m_deaths(deaths)
    {
    }
    ~TrackedLabel() override { ++m_deaths; }
    AnsiString ClassName() const override { return "TrackedLabel"; }

private:
    int& m_deaths;
};

// Remembers the last component it was told about.
class Listener : public TComponent {
public:
    using TComponent::TComponent;
    TComponent* removed { nullptr };

protected:
    // Keeps only the address and only for opRemove. The component is being destroyed, so the
    // pointer serves for comparison and must not be followed later.
    void Notification(TComponent* AComponent, TOperation Operation) override
    {
        if (Operation == opRemove)
            removed = AComponent;
    }
};

class TComponentTest : public ::testing::Test {
protected:
    // A member of the fixture, so it exists before a test body makes its first component and
    // outlives the locals of that body.
    HeadlessBackend backend;
};

TEST_F(TComponentTest, AnOwnerFreesItsComponentsNewestFirst)
{
    std::vector<std::string> log;
    auto* owner = new Tracked(nullptr, log, "owner");
    new Tracked(owner, log, "first");
    // The grandchild belongs to second, so its name must come right after second's and before
    // first's.
    auto* second = new Tracked(owner, log, "second");
    new Tracked(second, log, "grandchild");
    new Tracked(owner, log, "third");

    delete owner;

    // Each logs as its destructor starts, before its own components go.
    EXPECT_EQ(
        log, (std::vector<std::string> { "owner", "third", "second", "grandchild", "first" }));
}

TEST_F(TComponentTest, AComponentFreedEarlyLeavesItsOwner)
{
    std::vector<std::string> log;
    auto owner = std::make_unique<Tracked>(nullptr, log, "owner");
    auto* a = new Tracked(owner.get(), log, "a");
    new Tracked(owner.get(), log, "b");

    // The owner must forget a here. If it kept the pointer, owner.reset() would delete a again;
    // instead the log shows a once, ahead of the owner.
    delete a;

    ASSERT_EQ(owner->ComponentCount(), 1);
    owner.reset();
    EXPECT_EQ(log, (std::vector<std::string> { "a", "owner", "b" }));
}

TEST_F(TComponentTest, ChildControlsOfAnotherOwnerDieWithTheirParent)
{
    int deaths = 0;
    auto owner = std::make_unique<TComponent>(nullptr);
    auto* panel = new TPanel(owner.get());
    auto* inner = new TPanel(owner.get());
    // The owner owns all four controls, but inner sits in panel. Deleting panel has to reach the
    // label inside inner as well as the one placed directly on panel, which makes two deaths.
    inner->SetParent(panel);
    (new TrackedLabel(owner.get(), deaths))->SetParent(inner);
    (new TrackedLabel(owner.get(), deaths))->SetParent(panel);

    delete panel;

    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(owner->ComponentCount(), 0); // Each unlinked itself from the owner.
}

TEST_F(TComponentTest, AControlDeletedWhileParentedLeavesParentAndOwner)
{
    auto form = std::make_unique<TForm>(nullptr);
    auto* first = new TLabel(form.get());
    first->SetParent(form.get());
    auto* second = new TButton(form.get());
    second->SetParent(form.get());

    delete first;

    ASSERT_EQ(form->ControlCount(), 1);
    EXPECT_EQ(form->Controls(0), second);
    EXPECT_EQ(form->ComponentCount(), 1);
}

TEST_F(TComponentTest, ClassNameIsEachClassesOwn)
{
    TComponent owner(nullptr);
    int deaths = 0;
    const std::pair<TComponent*, const char*> cases[] = {
        { new TComponent(&owner), "TComponent" },
        { new TForm(&owner), "TForm" },
        { new TPanel(&owner), "TPanel" },
        { new TLabel(&owner), "TLabel" },
        { new TShape(&owner), "TShape" },
        { new TImage(&owner), "TImage" },
        { new TSpeedButton(&owner), "TSpeedButton" },
        { new TButton(&owner), "TButton" },
        { new TEdit(&owner), "TEdit" },
        { new TUpDown(&owner), "TUpDown" },
        { new TComboBox(&owner), "TComboBox" },
        { new TCheckBox(&owner), "TCheckBox" },
        { new TRadioButton(&owner), "TRadioButton" },
        { new TGroupBox(&owner), "TGroupBox" },
        { new TRadioGroup(&owner), "TRadioGroup" },
        { new TTimer(&owner), "TTimer" },
        { new TWinControl(&owner), "TWinControl" },
        { new TrackedLabel(&owner, deaths), "TrackedLabel" },
    };
    for (const auto& [component, name] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(component->ClassName(), AnsiString(name));
    }
}

TEST_F(TComponentTest, NameAndTagStayAsSet)
{
    TComponent owner(nullptr);
    auto* label = new TLabel(&owner);

    label->SetName("LMessage");
    label->SetTag(1);

    EXPECT_EQ(label->Name(), AnsiString("LMessage"));
    EXPECT_EQ(label->Tag(), 1);
    EXPECT_EQ((new TLabel(&owner))->Name(), AnsiString(""));
}

TEST_F(TComponentTest, AListenerHearsOfAComponentOfAnotherOwnerGoing)
{
    TComponent owner(nullptr);
    Listener listener(nullptr);
    auto* watched = new TEdit(&owner);
    listener.FreeNotification(watched);

    delete watched;

    // Only the address is compared, as the edit itself is already gone.
    EXPECT_EQ(listener.removed, watched);
}

TEST_F(TComponentTest, AListenerThatDiesFirstIsNotCalledLater)
{
    TComponent owner(nullptr);
    auto* watched = new TEdit(&owner);
    {
        // The inner scope ends the listener's life while watched still lives, the reverse of the
        // order in the test before.
        Listener listener(nullptr);
        listener.FreeNotification(watched);
    }

    delete watched; // Would write into the dead listener if it were still subscribed.

    // Getting here without a crash is the whole check.
    SUCCEED();
}

} // namespace
