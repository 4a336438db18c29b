#pragma once

#include "platform/TDateTime.h"
#include "platform/TPanel.h"

#include <array>

struct TRN_RESULTS;
class TGroupBox;
class TLabel;

// The values the training summary panel shows, one label each.
enum class InfoValue {
    Date,
    Duration,
    SoundRepeats,
    StartLevel,
    CurrentLevel,
    Correct,
    Incorrect,
    TimeExp,
    PercentCorrect,
    PercentIncorrect,
    PercentTimeExp,
    Corrections,
    TimeLeft,
};

// The time left of a limit after the work time, in the long time format; 0:00:00 once the work
// time has passed the limit, where the format would wrap round to the end of a day.
AnsiString TimeLeftText(TDateTime limit, TDateTime worked);

// The training summary shown during a pause: date, work time, time left, start and current
// level, the answer counts with their shares, corrections and repeated sound presentations. A
// 457 x 230 box near the bottom of the screen, centred across it; the caller sets its parent.
class InfoPanel : public TPanel {
public:
    explicit InfoPanel(TComponent* AOwner);
    ~InfoPanel() override;

    AnsiString ClassName() const override { return "InfoPanel"; }

    // Fills the values from the results so far and the training's time limit, and shows the box.
    void showResults(const TRN_RESULTS& results, TDateTime limit);

    TLabel* ValueLabel(InfoValue value) const { return m_values[static_cast<int>(value)]; }

private:
    static constexpr int kValueCount = static_cast<int>(InfoValue::TimeLeft) + 1;

    std::array<TLabel*, kValueCount> m_values {};
    TGroupBox* m_levels { nullptr };
    TGroupBox* m_answers { nullptr };
};
