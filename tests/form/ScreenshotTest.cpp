#include "controls/UntControlPanel.h"
#include "platform/Backend.h"
#include "platform/Surface.h"
#include "platform/TLabel.h"
#include "platform/TPanel.h"
#include "platform/TShape.h"
#include "tests/form/FormFixture.h"

#include <cstdlib>
#include <filesystem>

namespace {

constexpr TColor kCursorPen = 0x07F8F1;
constexpr TColor kCellGround = 0xEEFCFF;
constexpr TColor kFramePen = 0x2F8017;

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
    std::filesystem::create_directories(folder);
    StartTask(shot.training);
    ASSERT_TRUE(m_form->PCenter->Visible());

    const std::string path = (folder / (std::string(shot.name) + ".png")).string();
    ASSERT_TRUE(Backend::Current().Screenshot(m_form.get(), path));

    EXPECT_TRUE(std::filesystem::file_size(path) > 0);
    const auto png = Surface::TryLoadPng(path);
    ASSERT_NE(png, nullptr);
    // The cursor: the yellow box around the first missing cell.
    const TShape* cursor = nullptr;
    for (int j = 0; j < kCellsPerRow && !cursor; ++j) {
        if (m_form->SCellBoxes[0][j]->Visible())
            cursor = m_form->SCellBoxes[0][j];
    }
    ASSERT_NE(cursor, nullptr);
    const TPoint box = cursor->ClientToScreen({ 0, 0 });
    EXPECT_EQ(png->PixelColor(box.X + 2, box.Y + cursor->Height() / 2), kCursorPen);
    // The last word's last cell, still empty, on the cells' light ground in its green frame.
    CThisCwiczenie& task = m_form->Scenario.Task;
    const int word = task.getWordCount() - 1;
    const TLabel* cell = m_form->LCells[word][task.getLetterCount(word) - 1];
    const TPoint at = cell->ClientToScreen({ 0, 0 });
    EXPECT_EQ(png->PixelColor(at.X + 2, at.Y + 2), kCellGround);
    EXPECT_EQ(png->PixelColor(at.X - 1, at.Y + cell->Height() / 2), kFramePen);
    // GOTOWE waits on the strip.
    const ControlButton* gotowe = m_form->ControlStrip->ButtonSlots[kSlotGotowe];
    const TPoint button = gotowe->ClientToScreen({ 0, 0 });
    EXPECT_EQ(png->PixelColor(button.X + 6, button.Y + 6), 0xFFFFFF);
}

INSTANTIATE_TEST_SUITE_P(Tasks, ScreenshotTest, ::testing::ValuesIn(kShots),
    [](const ::testing::TestParamInfo<Shot>& info) {
        std::string name = info.param.name;
        // Test names may not hold a hyphen: "phrase-letters" becomes "phraseletters". Names must
        // stay distinct after this.
        std::erase(name, '-');
        return name;
    });
