#include "engine/Cbaseproperties.h"

#include "platform/HeadlessBackend.h"
#include "platform/TButton.h"
#include "platform/TCheckBox.h"
#include "platform/TComboBox.h"
#include "platform/TEdit.h"
#include "platform/TGroupBox.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/TRadioButton.h"
#include "platform/TRadioGroup.h"
#include "platform/TStrings.h"
#include "platform/TUpDown.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Module classes built on the layer's controls report their own class names.
class TMirvelCheckBox : public TCheckBox {
public:
    using TCheckBox::TCheckBox;
    AnsiString ClassName() const override { return "TMirvelCheckBox"; }
};

class TMirvelPanel : public TPanel {
public:
    using TPanel::TPanel;
    AnsiString ClassName() const override { return "TMirvelPanel"; }
};

// A class name in other letters still names the class.
class TShoutingEdit : public TEdit {
public:
    using TEdit::TEdit;
    AnsiString ClassName() const override { return "TEDIT"; }
};

class CollectControlsTest : public testing::Test {
protected:
    // A control of the panel, owned by the panel, named name.
    template <class Control> Control* Add(const char* name, TWinControl* parent = nullptr)
    {
        auto* control = new Control(m_panel.get());
        control->SetName(name);
        control->SetParent(parent ? parent : m_panel.get());
        return control;
    }
    AnsiString Snapshot()
    {
        LPAR list;
        CollectControls(m_panel.get(), list);
        AnsiString text;
        LparToText(list, text);
        return text;
    }

    HeadlessBackend m_backend;
    std::unique_ptr<TPanel> m_panel { std::make_unique<TPanel>(nullptr) };
};

} // namespace

TEST_F(CollectControlsTest, CheckBoxAndEditGiveTheirStateAndText)
{
    Add<TCheckBox>("MirvelCkB")->SetChecked(true);
    Add<TEdit>("MirvelEA")->SetText("12");

    EXPECT_EQ(Snapshot(), "MirvelCkB=1; MirvelEA=12; ");
}

TEST_F(CollectControlsTest, EachSettingControlGivesItsValue)
{
    Add<TEdit>("E");
    Add<TUpDown>("UD")->SetPosition(7);
    auto* combo = Add<TComboBox>("CB");
    combo->SetStyle(csDropDownList);
    combo->Items()->Add("wolne");
    combo->Items()->Add("normalne");
    combo->SetItemIndex(1);
    Add<TRadioButton>("RB");
    auto* group = Add<TRadioGroup>("RG");
    group->Items()->Add("a");
    group->Items()->Add("b");
    group->SetItemIndex(1);

    EXPECT_EQ(Snapshot(), "CB=normalne; E=; RB=0; RG=1; UD=7; ");
}

TEST_F(CollectControlsTest, LabelsAndButtonsAddNothingAndGroupsAddTheirChildren)
{
    Add<TLabel>("LA")->SetCaption("x");
    Add<TButton>("PB");
    auto* group = Add<TGroupBox>("GB");
    Add<TCheckBox>("CkA", group)->SetChecked(true);
    Add<TCheckBox>("CkB", group);
    auto* inner = Add<TPanel>("PInner", group);
    Add<TEdit>("EDeep", inner)->SetText("5");

    EXPECT_EQ(Snapshot(), "CkA=1; CkB=0; EDeep=5; ");
}

TEST_F(CollectControlsTest, DerivedClassesDoNotMatchButTheCaseOfTheNameDoesNotCount)
{
    Add<TMirvelCheckBox>("CkDerived")->SetChecked(true);
    auto* derivedPanel = Add<TMirvelPanel>("PDerived");
    Add<TEdit>("EInside", derivedPanel);
    Add<TShoutingEdit>("EShouting")->SetText("x");

    EXPECT_EQ(Snapshot(), "EShouting=x; ");
}

TEST_F(CollectControlsTest, ListIsDepthFirstInTheParentsOrderBeforeSorting)
{
    Add<TEdit>("Z");
    auto* group = Add<TGroupBox>("G");
    Add<TEdit>("B", group);
    Add<TEdit>("A", group);
    LPAR list = { { "old", "1" } };

    CollectControls(m_panel.get(), list);

    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].first, "Z");
    EXPECT_EQ(list[1].first, "B");
    EXPECT_EQ(list[2].first, "A");
}

TEST_F(CollectControlsTest, EmptyOrMissingPanelGivesNothing)
{
    EXPECT_EQ(Snapshot(), "");

    LPAR list = { { "old", "1" } };
    CollectControls(nullptr, list);
    EXPECT_TRUE(list.empty());
}
