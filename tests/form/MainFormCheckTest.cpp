// The check of an answer on the form: the verdict, the word frames of detection, the boxes of
// analysis, the corrections and the feedback settings.
#include "controls/UntControlPanel.h"
#include "platform/Sound.h"
#include "platform/TLabel.h"
#include "platform/TPen.h"
#include "platform/TShape.h"
#include "tests/form/FormFixture.h"
#include "tests/form/TrainingHost.h"

namespace {

constexpr TColor kGreen = 1295895;
constexpr TColor kRed = 255;

// A task of the training material, with the reaction time off and the chosen feedback and
// error mode; the user types, presses Enter, and the ticks of the check run.
class AnswerCheckTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        m_folder.Write("tyv_Mirvel.dat", TrainingDataFile());
    }

    void Begin(const Training& training, bool analysis, bool visual = true)
    {
        MakeForm();
        CThisProperties& p = m_form->Scenario.Properties;
        p.CzasReakcji = 1380;
        p.Analiza = analysis;
        p.Detekcja = !analysis;
        p.InformacjaWzrokowa = visual;
        p.LiczbaPoprawek = 2;
        StartTask(training);
        if (SoundRecorder* recorder = SoundService::Current().Recorder())
            recorder->Clear();
    }
    // Enter, then the two ticks of the check at pace 1.
    void Check()
    {
        m_backend.PressKey(VK_RETURN);
        AdvanceSeconds(2);
    }
    TMirvelMainForm& Form() const { return *m_form; }
    AnsiString Banner() const
    {
        const TLabel* banner = m_form->ControlStrip->ResultBanner;
        return banner && banner->Visible() ? banner->Caption() : AnsiString();
    }
    // The colours of the word frames that show, in order.
    std::vector<TColor> Frames() const
    {
        std::vector<TColor> colours;
        for (const TShape* frame : m_form->SWordFrames) {
            if (frame->Visible())
                colours.push_back(frame->Pen()->Color());
        }
        return colours;
    }
    // The cells of row 0 whose boxes show.
    std::vector<int> Boxes() const
    {
        std::vector<int> boxed;
        for (int j = 0; j < 16; ++j) {
            if (m_form->SCellBoxes[0][j]->Visible())
                boxed.push_back(j);
        }
        return boxed;
    }
    std::size_t SoundCount() const
    {
        const SoundRecorder* recorder = SoundService::Current().Recorder();
        return recorder ? recorder->Sounds().size() : 0;
    }
};

const Training kPhrase {};
const Training kSentence { .material = 1, .level = 1 }; // "Śpi".
const Training kGroup { .material = 2 }; // "pije", "leży", "je".

} // namespace

TEST_F(AnswerCheckTest, CapitalsTypedForSmallLettersCountAsRightPolishOnesToo)
{
    Begin(kGroup, false);
    m_backend.TypeText("PIJELE");
    m_backend.PressKey('Z', { ssShift, ssAlt }); // Ż
    m_backend.TypeText("YJE");

    Check();

    EXPECT_EQ(Banner(), "DOBRZE");
    EXPECT_EQ(Frames(), (std::vector<TColor> { kGreen, kGreen, kGreen }));
    EXPECT_EQ(Form().Scenario.Task.State, 6); // The answer shown, then the next task.
}

TEST_F(AnswerCheckTest, ASmallLetterTypedForACapitalCountsAsRight)
{
    Begin(kSentence, false);
    m_backend.PressKey('S', { ssAlt });
    m_backend.TypeText("pi");

    Check();

    EXPECT_EQ(Banner(), "DOBRZE");
    EXPECT_EQ(Form().LCells[0][0]->Caption(), "Ś"); // The answer shows the letter as written.
}

TEST_F(AnswerCheckTest, DetectionFramesEachWordThenLetsTheUserCorrect)
{
    Begin(kGroup, false);
    m_backend.TypeText("pijelo");
    m_backend.PressKey('Z', { ssAlt });
    m_backend.TypeText("yje");

    Check();
    const std::vector<TColor> frames = Frames();
    const AnsiString verdict = Banner();
    AdvanceSeconds(4); // The verdict's four ticks.
    const AnsiString correction = Banner();

    EXPECT_EQ(frames, (std::vector<TColor> { kGreen, kRed, kGreen }));
    EXPECT_EQ(verdict, "ŹLE");
    EXPECT_EQ(correction, "PROSZĘ POPRAWIĆ");
    EXPECT_TRUE(Frames().empty());
    EXPECT_EQ(Captions(1, 4), (std::vector<AnsiString> { "l", "o", "ż", "y" }));
    EXPECT_EQ(Form().Scenario.Task.State, 9);
}

TEST_F(AnswerCheckTest, AWordFrameSurroundsTheWordsCells)
{
    Begin(kPhrase, false);
    m_backend.TypeText("idzia");

    Check();

    // Cell frames from 366 to 578 + 55 at top 535, 55 high; the frame's pen is 8 wide.
    EXPECT_EQ(Form().SWordFrames[0]->BoundsRect(), Bounds(358, 527, 283, 71));
}

TEST_F(AnswerCheckTest, AnalysisBoxesTheWrongCellsThenEmptiesThem)
{
    Begin(kPhrase, true);
    m_backend.TypeText("ixzxe");

    Check();
    const std::vector<int> boxed = Boxes();
    const TColor boxPen = Form().SCellBoxes[0][1]->Pen()->Color();
    AdvanceSeconds(4);

    EXPECT_EQ(boxed, (std::vector<int> { 1, 3 }));
    EXPECT_EQ(boxPen, kRed);
    EXPECT_TRUE(Frames().empty());
    EXPECT_EQ(Captions(0, 5), (std::vector<AnsiString> { "i", "", "z", "", "e" }));
    EXPECT_EQ(Boxes(), std::vector<int> { 1 }); // The cursor, on the first emptied cell.
    EXPECT_EQ(Banner(), "PROSZĘ POPRAWIĆ");
}

TEST_F(AnswerCheckTest, AnalysisEmptiesAnExpectedCapitalTypedRightWhenTheAnswerIsWrong)
{
    Begin(kSentence, true);
    m_backend.PressKey('S', { ssShift, ssAlt });
    m_backend.TypeText("px");

    Check();
    const std::vector<int> boxed = Boxes();
    AdvanceSeconds(4);

    EXPECT_EQ(boxed, (std::vector<int> { 0, 2 }));
    EXPECT_EQ(Captions(0, 3), (std::vector<AnsiString> { "", "p", "" }));
    EXPECT_EQ(Boxes(), std::vector<int> { 0 });
}

TEST_F(AnswerCheckTest, AnalysisLeavesAGivenCapitalAlone)
{
    Begin({ .material = 1, .level = 1, .pierwszaLit = true }, true);
    m_backend.TypeText("px");

    Check();
    const std::vector<int> boxed = Boxes();
    AdvanceSeconds(4);

    EXPECT_EQ(boxed, std::vector<int> { 2 });
    EXPECT_EQ(Captions(0, 3), (std::vector<AnsiString> { "Ś", "p", "" }));
    EXPECT_EQ(Boxes(), std::vector<int> { 2 });
}

TEST_F(AnswerCheckTest, AfterTheLastCorrectionTheAnswerIsShown)
{
    Begin(kPhrase, false);
    std::vector<AnsiString> banners;
    for (int check = 0; check < 3; ++check) {
        m_backend.TypeText("a"); // The cursor stays on the last cell.
        Check();
        AdvanceSeconds(4);
        banners.push_back(Banner());
        AdvanceSeconds(3); // The correction's ticks: typing again.
    }

    EXPECT_EQ(banners,
        (std::vector<AnsiString> { "PROSZĘ POPRAWIĆ", "PROSZĘ POPRAWIĆ", "PRAWIDŁOWE WYKONANIE" }));
}

TEST_F(AnswerCheckTest, WithoutFeedbackACheckGivesNoSoundAndNoBannerButTheFrames)
{
    for (const bool analysis : { false, true }) {
        SCOPED_TRACE(analysis ? "analysis" : "detection");
        m_form.reset();
        Begin(kPhrase, analysis, false);
        m_backend.TypeText("idzia");

        Check();

        EXPECT_EQ(Banner(), "");
        EXPECT_EQ(SoundCount(), 0u);
        EXPECT_EQ(Frames().size(), analysis ? 0u : 1u);
        EXPECT_EQ(Boxes().size(), analysis ? 1u : 0u);
    }
}
