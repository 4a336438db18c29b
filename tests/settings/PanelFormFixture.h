#pragma once

#include "platform/HeadlessBackend.h"
#include "platform/TApplication.h"
#include "settings/PanelCont.h"
#include "tests/settings/PanelDriver.h"

#include <gtest/gtest.h>

#include <memory>

// The module's settings form as the host makes it (its controls owned by the application
// object), shown on the headless screen for a user to work.
class PanelFormTest : public ::testing::Test {
protected:
    PanelFormTest() { form->Show(); }

    HeadlessBackend backend;
    std::unique_ptr<TMirvelPanelForm> form { std::make_unique<TMirvelPanelForm>(Application) };
    PanelDriver user { backend };
};
