#include "controls/InfoPanel.h"

#include "api/MirvelApi.h"
#include "platform/SysUtils.h"
#include "platform/TFont.h"
#include "platform/TGroupBox.h"
#include "platform/TLabel.h"
#include "platform/TScreen.h"

#include <optional>

namespace {

constexpr int kBoxWidth = 457;
constexpr int kBoxHeight = 230;
constexpr double kBottomShare = 0.13; // Of the screen's height, kept free below the box.
const char* const kPlaceholder = "Data";

// One label of the box: its parent (0 the box, 1 the level group, 2 the answer group), bounds,
// caption, and the value it shows (a plain caption when none).
struct LabelRow {
    // Any number other than 0 and 1 puts the label in the answer group.
    int parent;
    int left;
    int top;
    int width;
    int height;
    const char* caption;
    bool bold;
    // Only a label with a value is kept in m_values; the others hold fixed text that is not
    // touched after the constructor.
    std::optional<InfoValue> value;
};

// The negative height asks for a character height of 11 pixels, without the internal leading. Only
// bold text, used here for the heading and the values, also gets a style, character set and
// colour; other text leaves those as they were.
void StyleFont(TFont* font, bool bold)
{
    constexpr int kFontHeight = -11;
    font->SetName("MS Sans Serif");
    font->SetHeight(kFontHeight);
    if (bold) {
        font->SetStyle({ fsBold });
        font->SetCharset(DEFAULT_CHARSET);
        font->SetColor(clWindowText);
    }
}

// The total must not be 0; showResults replaces a zero total with 1 before calling this.
AnsiString Percent(int count, int total)
{
    return FormatFloat("#,##0.00", count * 100 / total);
}

} // namespace

AnsiString TimeLeftText(TDateTime limit, TDateTime worked)
{
    const double left = limit - worked;
    return TimeToStr(left > 0.0 ? left : 0.0);
}

InfoPanel::InfoPanel(TComponent* AOwner)
    : TPanel(AOwner)
{
    // Without a Screen object the box's own size stands in for the screen, which puts its left
    // edge at 0.
    const int screenWidth = Screen ? Screen->Width() : kBoxWidth;
    const int screenHeight = Screen ? Screen->Height() : kBoxHeight;
    // On a 1920 x 1080 screen the left edge is (1920 - 457) / 2 = 731, and the top is 1080 - 230 -
    // 140.4 = 709.6, cut to 709.
    SetBounds((screenWidth - kBoxWidth) / 2,
        static_cast<int>((screenHeight - kBoxHeight) - kBottomShare * screenHeight), kBoxWidth,
        kBoxHeight);

    using V = InfoValue;
    // Each InfoValue appears in exactly one row of the four tables. A new value needs a row of its
    // own, or its entry in m_values stays null and showResults fails on it. It also has to come
    // before TimeLeft in the enum, since the array's size is taken from TimeLeft.
    const LabelRow kFirst[] = {
        { 0, 32, 40, 23, 13, "Data", false, {} },
        { 0, 32, 64, 60, 13, "Czas trwania", false, {} },
        { 0, 184, 64, 60, 13, "min", false, {} },
        { 0, 30, 208, 222, 13, "Liczba powtórzeń prezentacji dźwiękowej", false, {} },
        { 0, 8, 8, 122, 13, "Trening - podsumowanie", true, {} },
        { 0, 128, 40, 28, 13, kPlaceholder, true, V::Date },
        { 0, 128, 64, 28, 13, kPlaceholder, true, V::Duration },
        { 0, 260, 208, 28, 13, kPlaceholder, true, V::SoundRepeats },
    };
    const LabelRow kLevels[] = {
        { 1, 8, 16, 57, 13, "początkowy", false, {} },
        { 1, 8, 36, 43, 13, "aktualny", false, {} },
        { 1, 104, 16, 28, 13, kPlaceholder, true, V::StartLevel },
        { 1, 104, 36, 28, 13, kPlaceholder, true, V::CurrentLevel },
    };
    const LabelRow kAnswers[] = {
        { 2, 8, 16, 55, 13, "prawidłowe", false, {} },
        { 2, 8, 32, 34, 13, "błędne", false, {} },
        { 2, 8, 48, 63, 13, "przekr. czasu", false, {} },
        { 2, 120, 48, 3, 13, "(", false, {} },
        { 2, 120, 32, 3, 13, "(", false, {} },
        { 2, 120, 16, 3, 13, "(", false, {} },
        { 2, 170, 48, 11, 13, "%)", false, {} },
        { 2, 170, 32, 11, 13, "%)", false, {} },
        { 2, 170, 16, 11, 13, "%)", false, {} },
        { 2, 8, 80, 81, 13, "Liczba poprawek", false, {} },
        { 2, 88, 16, 28, 13, kPlaceholder, true, V::Correct },
        { 2, 88, 32, 28, 13, kPlaceholder, true, V::Incorrect },
        { 2, 88, 48, 28, 13, kPlaceholder, true, V::TimeExp },
        { 2, 126, 16, 28, 13, kPlaceholder, true, V::PercentCorrect },
        { 2, 126, 32, 28, 13, kPlaceholder, true, V::PercentIncorrect },
        { 2, 126, 48, 28, 13, kPlaceholder, true, V::PercentTimeExp },
        { 2, 96, 80, 28, 13, kPlaceholder, true, V::Corrections },
    };
    const LabelRow kLast[] = {
        { 0, 232, 64, 60, 13, "Czas do końca", false, {} },
        { 0, 384, 64, 60, 13, "min", false, {} },
        { 0, 328, 64, 28, 13, kPlaceholder, true, V::TimeLeft },
    };

    auto makeGroup
        = [this](int left, int top, int width, int height, const char* caption, int tabOrder) {
              auto* group = new TGroupBox(this);
              group->SetParent(this);
              group->SetBounds(left, top, width, height);
              group->SetCaption(caption);
              // The parent's font is switched off so that the group keeps the one set on the next
              // line.
              group->SetParentFont(false);
              StyleFont(group->Font(), false);
              group->SetTabOrder(tabOrder);
              return group;
          };
    auto make = [this](const LabelRow& row) {
        // The group pointers are read when a row is made, so m_levels and m_answers must already
        // be assigned when their rows come up; before that they are null.
        TWinControl* parent = row.parent == 0 ? static_cast<TWinControl*>(this)
            : row.parent == 1                 ? static_cast<TWinControl*>(m_levels)
                                              : static_cast<TWinControl*>(m_answers);
        auto* label = new TLabel(parent);
        label->SetParent(parent);
        label->SetBounds(row.left, row.top, row.width, row.height);
        label->SetParentFont(false);
        StyleFont(label->Font(), row.bold);
        label->SetCaption(row.caption);
        if (row.value)
            m_values[static_cast<int>(*row.value)] = label;
    };

    for (const LabelRow& row : kFirst)
        make(row);
    // Assigned between the loops on purpose: the next loop places its labels inside this group.
    m_levels = makeGroup(24, 88, 185, 57, "Poziom", 1);
    for (const LabelRow& row : kLevels)
        make(row);
    m_answers = makeGroup(232, 88, 205, 105, "Odpowiedzi", 2);
    for (const LabelRow& row : kAnswers)
        make(row);
    for (const LabelRow& row : kLast)
        make(row);
}

InfoPanel::~InfoPanel() = default;

void InfoPanel::showResults(const TRN_RESULTS& results, TDateTime limit)
{
    auto set
        = [this](InfoValue value, const AnsiString& text) { ValueLabel(value)->SetCaption(text); };
    set(InfoValue::Date, DateToStr(results.StartTime));
    set(InfoValue::TimeLeft, TimeLeftText(limit, results.CzasPracy));
    set(InfoValue::Duration, TimeToStr(results.CzasPracy));
    set(InfoValue::StartLevel, IntToStr(results.LevelStart));
    set(InfoValue::CurrentLevel, IntToStr(results.LevelStop));
    set(InfoValue::SoundRepeats, IntToStr(results.SoundRepeats));
    set(InfoValue::Corrections, IntToStr(results.Corrections));
    set(InfoValue::Correct, IntToStr(results.Correct));
    set(InfoValue::Incorrect, IntToStr(results.Incorrect));
    set(InfoValue::TimeExp, IntToStr(results.TimeExp));
    int total = results.Correct + results.Incorrect + results.TimeExp;
    if (total == 0)
        total = 1;
    set(InfoValue::PercentCorrect, Percent(results.Correct, total));
    set(InfoValue::PercentIncorrect, Percent(results.Incorrect, total));
    set(InfoValue::PercentTimeExp, Percent(results.TimeExp, total));
    Show();
}
