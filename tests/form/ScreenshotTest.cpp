/*
 * Renders a training task for each entry of a table and saves the form as a PNG. An entry pairs a
 * file name with the settings of the training; the form fixture starts the task, the backend
 * writes the picture, and the test checks only that a non-empty file came out.
 */
#include "platform/Backend.h"
#include "platform/TPanel.h"
#include "tests/form/FormFixture.h"

#include <cstdlib>
#include <filesystem>

namespace {

struct Shot {
    const char* name;
    Training training;
};

const Shot kShots[] = {
    { "phrase", { .material = 0, .bezokolicznik = true } },
    { "phrase-letters", { .material = 0, .litery = true, .bezokolicznik = true } },
    { "phrase-vowels", { .material = 0, .level = 1, .samogloski = true } },
    { "sentence", { .material = 1, .bezokolicznik = true } },
    { "sentence-scramble", { .material = 1, .rozsypanka = true } },
    { "sentence-two-lines", { .material = 1, .level = 2, .pierwszaLit = true } },
    { "group", { .material = 2, .bezokolicznik = true } },
    { "group-letters", { .material = 2, .litery = true } },
};

} // namespace

// One task of each material, with and without the on-screen keyboard, as PNG files: in the
// folder MIRVEL_SCREENSHOT_DIR names, else in the test's own folder. A person looks at them.
class ScreenshotTest
    : public FormTest
    , public ::testing::WithParamInterface<Shot> { };

TEST_P(ScreenshotTest, WritesTheTaskOnScreen)
{
    const Shot& shot = GetParam();
    const char* dir = std::getenv("MIRVEL_SCREENSHOT_DIR");
    const std::filesystem::path folder = dir ? std::filesystem::path(dir) : m_folder.Root();
    // A folder that already exists is no error here, so each case can make the call.
    std::filesystem::create_directories(folder);
    StartTask(shot.training);
    // PCenter holds the task; while it is hidden there would be no task in the picture.
    ASSERT_TRUE(m_form->PCenter->Visible());

    const std::string path = (folder / (std::string(shot.name) + ".png")).string();
    ASSERT_TRUE(Backend::Current().Screenshot(m_form.get(), path));

    EXPECT_TRUE(std::filesystem::file_size(path) > 0);
}

INSTANTIATE_TEST_SUITE_P(Tasks, ScreenshotTest, ::testing::ValuesIn(kShots),
    [](const ::testing::TestParamInfo<Shot>& info) {
        std::string name = info.param.name;
        // Test names may not hold a hyphen: "phrase-letters" becomes "phraseletters". Names must
        // stay distinct after this.
        std::erase(name, '-');
        return name;
    });
