#pragma once

#include "engine/ResdatWriter.h"
#include "form/MainForm.h"
#include "platform/FileUtils.h"
#include "platform/HeadlessBackend.h"
#include "settings/PanelCont.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The settings a test trains with. Each level of the fixture's material holds one item, so the
// level chooses the task.
struct Training {
    int material { 0 };
    int level { 0 };
    bool pierwszaLit { false };
    bool samogloski { false };
    bool brakujaceLit { false };
    bool rozsypanka { false };
    bool litery { false };
    bool bezokolicznik { false };
    bool mysz { false };
    bool ekran { false };
    bool sound { false };
    int infoPanelMode { 1 };
};

// The data file of the form tests: one item per level in each material, pictures of a few of
// them. Levels (from 0):
//   phrases:  0 idzie do domu (picture "v:\"), 1 szuka kota (picture only "fot\"),
//             2 gotuje zupę (no picture), 3 an 18-letter verb;
//   sentences: 0 Mama gotuje obiad w kuchni. (picture), 1 Ala ma kota. (picture "not_found"),
//             2 a long sentence that takes two lines;
//   groups:   0 Pies je kość. / Potem pije wodę. / Teraz leży na kocu. (picture).
// And the opening instruction's sound.
std::string FixtureDataFile();
// The same data file with a phrase text that does not load (a line before the first level).
std::string BrokenTextsDataFile();
// The same data file with these lines as its phrase text.
std::string PhrasesDataFile(const std::vector<std::string>& phrases);

// A headless screen of 1024 x 768, the host program in a fresh folder with the fixture's data
// file, and the exercise form made on it.
class FormTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the form, which loads the material.
    TMirvelMainForm& MakeForm();
    // Makes the settings form and puts it where the exercise form looks for it.
    TMirvelPanelForm& MakePanelForm();
    // Shows the form for a training with these settings: the intro runs.
    void Start(const Training& training);
    // Start, then the six ticks of the intro: the first task is on screen.
    void StartTask(const Training& training);
    void AdvanceSeconds(int seconds) { m_backend.AdvanceMs(1000LL * seconds); }

    // The first n captions of a row of cells.
    std::vector<AnsiString> Captions(int row, int n) const;

    HeadlessBackend m_backend { { 1024, 768 } };
    TestFolder m_folder;
    std::unique_ptr<TMirvelMainForm> m_form;
    std::unique_ptr<TMirvelPanelForm> m_panelForm;
};
