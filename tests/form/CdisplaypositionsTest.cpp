/*
 * Checks the layout arithmetic of a task: cell and font sizes, the places of the row's parts, the
 * picture and the questions. CDisplayPositions reads its measures from a view and places things
 * through it, so a fake view supplies fixed sizes and records what it is told. Each test fills the
 * view, properties and task first, then calls setBaseMetrics, and after it, where placement
 * matters, the arrangeMode that belongs to the material. Arranging can also change the task, whose
 * after-text is split when the row is too narrow.
 */
#include "form/Cdisplaypositions.h"

#include "engine/Ccwmirvel.h"
#include "engine/Cthiscwiczenie.h"
#include "engine/Cthisproperties.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// A form of a given size whose font measures every character 10 pixels wide, until the font
// size drops to narrowAt or below: then every text is 1 pixel wide.
class FakeView : public TaskLayoutView {
public:
    int FormWidth() const override { return width; }
    int FormHeight() const override { return height; }
    int FormFontSize() const override { return fontSize; }
    int TextWidth(const AnsiString& text, int size) const override
    {
        // Without this, an empty text would measure 1 pixel once the font is at narrowAt.
        if (text.IsEmpty())
            return 0;
        // At the default narrowAt of 0 no positive font size makes a text narrow, so widths stay
        // at 10 pixels a character.
        return size <= narrowAt ? 1 : 10 * text.Length();
    }
    int KeyboardHostHeight() const override { return keyboardHeight; }
    int FirstCellTop() const override { return cellTop; }
    int PictureTop() const override { return pictureTop; }
    int QuestionHeight(int) const override { return questionHeight; }
    void PlacePicture(int left, int top, int size) override { picture = { left, top, size }; }
    void PlaceQuestion(int question, int left, int top, int w) override
    {
        questions[question] = { left, top, w };
    }
    void ShowQuestion(int question, bool visible) override { shown[question] = visible; }
    void ClearOneRowTexts() override { oneRowCleared = true; }

    // For a picture size is the side, for a question the width.
    struct Box {
        int left, top, size;
        bool operator==(const Box&) const = default;
    };
    int width { 1024 };
    int height { 768 };
    int fontSize { 28 };
    int narrowAt { 0 };
    int keyboardHeight { 1 };
    int cellTop { 576 };
    int pictureTop { 96 };
    int questionHeight { 37 };
    Box picture { -1, -1, -1 };
    // Reading a question that was never placed gives 0, 0, 0, and one never shown or hidden gives
    // false, since operator[] creates the missing entry.
    std::map<int, Box> questions;
    std::map<int, bool> shown;
    bool oneRowCleared { false };
};

// The verb goes in twice, as a word of the item and as the word of row 0; a phrase has no
// before-text.
CCwMirvel Phrase(const AnsiString& verb, const AnsiString& after)
{
    CCwMirvel item;
    item.addWord(verb);
    item.setRowWord(verb, 0);
    item.addBackDescr(after);
    return item;
}

CCwMirvel Sentence(const AnsiString& before, const AnsiString& verb, const AnsiString& after)
{
    CCwMirvel item;
    item.addWord(verb);
    item.setRowWord(verb, 0);
    item.addInitDescr(before);
    item.addBackDescr(after);
    return item;
}

// Each row holds before-text, verb and after-text in that order; the reference to an array makes
// the compiler insist on 3 x 3.
CCwMirvel Group(const AnsiString (&rows)[3][3])
{
    CCwMirvel item;
    for (int r = 0; r < 3; ++r) {
        item.addWord(rows[r][1]);
        item.setRowWord(rows[r][1], r);
        item.addRowInitDescr(rows[r][0], r);
        item.addRowBackDescr(rows[r][2], r);
    }
    return item;
}

// Keeps the three inputs of a layout together; it must outlive the CDisplayPositions built on it,
// and the tests read placements and wrapped texts back from it.
struct Layout {
    explicit Layout(const CCwMirvel& item, int material = 0)
    {
        properties.MaterialCw = material;
        task.loadItem(item);
    }
    FakeView view;
    CThisProperties properties;
    CThisCwiczenie task;
};

} // namespace

TEST(CDisplayPositionsTest, PhraseAt1024x768)
{
    Layout l(Phrase("idzie", "do domu"));
    CDisplayPositions d(l.view, l.properties, l.task);

    d.setBaseMetrics();
    d.arrangeMode0();

    EXPECT_EQ(d.CellWidth, 73);
    EXPECT_EQ(d.CellBorder, 9);
    EXPECT_EQ(d.CellHeight, 73);
    EXPECT_EQ(d.FontSize, 27);
    // A cell advances 73 - 2 x 9 - 2 = 53 pixels, so the five letters of "idzie" take 2 + 5 x 53 =
    // 267; the empty second word still takes 2.
    EXPECT_EQ(d.boxRowWidth(0), 267);
    EXPECT_EQ(d.boxRowWidth(1), 2);
    EXPECT_EQ(d.PictureSize, 320);
    EXPECT_EQ(d.PictureTop, 109);
    EXPECT_EQ(d.QuestionX[0], 352);
    EXPECT_EQ(l.view.picture, (FakeView::Box { 352, 104, 320 }));
    EXPECT_EQ(l.view.questions[0], (FakeView::Box { 352, 72, 320 }));
    // The cells stand centred: the row is the cells and the gaps.
    EXPECT_EQ(d.rowX(0), 347);
    // The after-text has no part in the centring: 267 + 2 + 60 of gaps is 329, and (1024 - 329) /
    // 2 gives 347 for the start of the row.
    EXPECT_EQ(d.rowX(1), 357);
    EXPECT_EQ(d.rowX(2), 642);
    EXPECT_EQ(d.rowX(3), 644);
}

TEST(CDisplayPositionsTest, WithoutASecondWordTheSecondQuestionKeepsItsPlaceAndLooks)
{
    Layout l(Phrase("idzie", "do domu"));
    // Set beforehand, so that the check below notices if arranging turns the second question on;
    // it is still given a place.
    l.view.shown[1] = false;
    CDisplayPositions d(l.view, l.properties, l.task);

    d.setBaseMetrics();
    d.arrangeMode0();

    EXPECT_EQ(l.view.questions[1], (FakeView::Box { 250, 72, 320 }));
    EXPECT_FALSE(l.view.shown[1]);
    EXPECT_TRUE(l.view.shown[0]);
}

TEST(CDisplayPositionsTest, ASecondWordMovesTheSecondQuestionAside)
{
    CCwMirvel item = Phrase("idzie", "do domu");
    // The second word has to be in the item before Layout loads it into the task.
    item.addWord("biegnie");
    Layout l(item);
    CDisplayPositions d(l.view, l.properties, l.task);

    d.setBaseMetrics();
    d.arrangeMode0();

    EXPECT_EQ(d.QuestionX[1], 417);
    EXPECT_TRUE(l.view.shown[1]);
}

TEST(CDisplayPositionsTest, ARowTooWideShrinksCellsAndFontStepByStep)
{
    struct Case {
        const char* name;
        int narrowAt;
        int cellWidth, cellHeight, cellBorder, fontSize;
    };
    const Case cases[] = {
        { "fits at once", 27, 73, 73, 9, 27 },
        { "one step", 26, 70, 72, 8, 26 },
        { "two steps", 25, 67, 71, 8, 25 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The after-text is a single word of 120 letters, which no wrapping can shorten, so only
        // shrinking is left. It is wider than the form until the font falls to narrowAt. From one
        // step to the next the cell loses 3 pixels of width and 1 of height, and the font 1.
        Layout l(Sentence("Mama", "gotuje", std::string(120, 'x').c_str()), 1);
        l.view.narrowAt = c.narrowAt;
        CDisplayPositions d(l.view, l.properties, l.task);

        d.setBaseMetrics();
        d.arrangeMode1();

        EXPECT_EQ(d.CellWidth, c.cellWidth);
        EXPECT_EQ(d.CellHeight, c.cellHeight);
        EXPECT_EQ(d.CellBorder, c.cellBorder);
        EXPECT_EQ(d.FontSize, c.fontSize);
    }
}

TEST(CDisplayPositionsTest, ShrinkingStopsAtItsBound)
{
    // narrowAt stays 0, so this text measures about 3000 pixels at every positive font size and no
    // step can make it fit. The loop has to end by its own limit, with a font and a cell advance
    // of at least 1, and leave the row too wide.
    Layout l(Sentence("Mama", "gotuje", std::string(300, 'x').c_str()), 1);
    CDisplayPositions d(l.view, l.properties, l.task);

    d.setBaseMetrics();
    d.arrangeMode1();

    EXPECT_GE(d.FontSize, 1);
    EXPECT_GE(d.CellWidth - 2 * d.CellBorder - 2, 1);
    EXPECT_FALSE(d.fitsWidth());
}

TEST(CDisplayPositionsTest, PictureSizesOfThePhraseAndSentenceMaterials)
{
    struct Case {
        const char* name;
        int material;
        int height;
        bool samogloski, litery;
        int size, top;
    };
    // The two taller forms pin down the rounding: 1080 x 10/27 would be exactly 400 and 1300 x
    // 5/13 exactly 500, but a fraction held slightly low truncates to 399 and 499. Exact integer
    // arithmetic would break these cases.
    const Case cases[] = {
        { "phrase, no aid", 0, 768, false, false, 320, 109 },
        { "phrase, vowels", 0, 768, true, false, 284, 48 },
        { "phrase, vowels, 1080 high (10/27 held low)", 0, 1080, true, false, 399, 67 },
        { "phrase, letters", 0, 768, false, true, 274, 56 },
        { "sentence, no aid", 1, 768, false, false, 320, 64 },
        { "sentence, vowels", 1, 768, true, false, 307, 24 },
        { "sentence, letters", 1, 768, false, true, 295, 128 },
        { "sentence, letters, 1300 high (5/13 held low)", 1, 1300, false, true, 499, 216 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Layout l(Sentence("Mama", "gotuje", "obiad."), c.material);
        l.view.height = c.height;
        l.properties.Samogloski = c.samogloski;
        l.properties.Litery = c.litery;
        CDisplayPositions d(l.view, l.properties, l.task);

        d.setBaseMetrics();
        // The arrangement has to match the material set in the properties above.
        if (c.material == 0)
            d.arrangeMode0();
        else
            d.arrangeMode1();

        EXPECT_EQ(d.PictureSize, c.size);
        EXPECT_EQ(d.PictureTop, c.top);
    }
}

TEST(CDisplayPositionsTest, SentenceAfterTextWrapsToASecondLine)
{
    Layout l(Sentence("Mama", "gotuje", "obiad w kuchni dla całej rodziny."), 1);
    l.view.width = 800; // 800 / 14 = 57: cells of 41 pixels' advance.
    CDisplayPositions d(l.view, l.properties, l.task);

    d.setBaseMetrics();
    d.arrangeMode1();

    // Before-text 40, cells 248 and 2, gaps 60: the first line may take 450 pixels.
    EXPECT_EQ(l.task.BackDescr, " obiad w kuchni dla całej rodziny.");
    // With its leading blank the after-text has 34 characters, 340 pixels, well within the 450.
    EXPECT_FALSE(d.Wrapped);

    // The task still holds the whole after-text, so the second layout starts from the same 340
    // pixels. They exceed 316, and moving "rodziny." leaves 25 characters, 250 pixels.
    l.view.width = 600; // Cells of 42 - 2 x 5 - 2 = 30 pixels' advance: room for 316 pixels.
    CDisplayPositions narrow(l.view, l.properties, l.task);
    narrow.setBaseMetrics();
    narrow.arrangeMode1();

    EXPECT_EQ(l.task.BackDescr, " obiad w kuchni dla całej");
    EXPECT_EQ(l.task.BackDescr2, "  rodziny.");
    EXPECT_TRUE(narrow.Wrapped);
}

TEST(CDisplayPositionsTest, SentenceRowPositions)
{
    Layout l(Sentence("Mama", "gotuje", "obiad."), 1);
    CDisplayPositions d(l.view, l.properties, l.task);

    d.setBaseMetrics();
    d.arrangeMode1();

    // Before-text 40, cells 2 + 6 x 53 = 320 and 2, after-text " obiad." 70, gaps 60: 492.
    EXPECT_EQ(d.rowX(0), 266);
    // Here the texts do count in the centring: (1024 - 492) / 2 = 266. Each start follows from the
    // one before: 266 + 40 + 10 = 316, 316 + 320 + 18 = 654, 654 + 2 = 656.
    EXPECT_EQ(d.rowX(1), 316);
    EXPECT_EQ(d.rowX(2), 654);
    EXPECT_EQ(d.rowX(3), 656);
    // An index outside 0 to 3 gives 0.
    EXPECT_EQ(d.rowX(4), 0);
    EXPECT_EQ(d.rowX(-1), 0);
    EXPECT_EQ(l.view.picture, (FakeView::Box { 352, 64, 320 }));
}

TEST(CDisplayPositionsTest, SentenceGroupFillsTheRoomAboveTheCells)
{
    const AnsiString rows[3][3] = {
        { "Pies", "je", "kość." },
        { "Potem", "pije", "wodę." },
        { "Teraz", "leży", "na kocu." },
    };
    struct Case {
        const char* name;
        bool litery, samogloski, bezokolicznik;
        int size, top;
    };
    // The cells of row 0 at 408, the picture at 96, H / 30 = 25, the keyboard host 100 high.
    const Case cases[] = {
        { "no aid", false, false, false, 287, 25 },
        { "infinitive", false, false, true, 247, 25 },
        { "letters", true, false, false, 287, 110 },
        { "vowels", false, true, false, 87, 6 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Layout l(Group(rows), 2);
        l.view.cellTop = 408;
        l.view.keyboardHeight = 100;
        l.properties.Litery = c.litery;
        l.properties.Samogloski = c.samogloski;
        l.properties.Bezokolicznik = c.bezokolicznik;
        CDisplayPositions d(l.view, l.properties, l.task);

        d.setBaseMetrics();
        d.arrangeMode2();

        // Without an aid the picture takes the room left above the cells, 408 - 96 - 25 = 287; the
        // infinitive costs it 40 pixels.
        EXPECT_EQ(d.PictureSize, c.size);
        EXPECT_EQ(d.PictureTop, c.top);
        EXPECT_EQ(l.view.picture.top, c.top);
        // A group hides both questions and has the one-row texts cleared.
        EXPECT_FALSE(l.view.shown[0]);
        EXPECT_FALSE(l.view.shown[1]);
        EXPECT_EQ(l.view.questions[0], (FakeView::Box { 0, 0, 0 }));
        EXPECT_TRUE(l.view.oneRowCleared);
    }
}

TEST(CDisplayPositionsTest, SentenceGroupRowWidths)
{
    const AnsiString rows[3][3] = {
        { "Pies", "je", "kość." },
        { "Potem", "pije", "wodę." },
        { "Teraz", "leży", "na kocu." },
    };
    Layout l(Group(rows), 2);
    CDisplayPositions d(l.view, l.properties, l.task);

    d.setBaseMetrics();
    d.arrangeMode2();

    EXPECT_EQ(d.rowBeforeWidth(1), 50);
    // "na kocu." is measured as given, 8 characters, without the leading blank a sentence's
    // after-text gets.
    EXPECT_EQ(d.rowAfterWidth(2), 80);
    EXPECT_EQ(d.boxRowWidth(2), 2 + 4 * 53);
    // The rows are 0 to 2; a row past them has no width.
    EXPECT_EQ(d.rowBeforeWidth(3), 0);
    EXPECT_TRUE(d.fitsWidthRows());
}

TEST(CDisplayPositionsTest, AWordOfMoreThanSixteenLettersCountsSixteenCells)
{
    Layout l(Phrase("najprzepiękniejszy", "dom")); // 18 letters.
    CDisplayPositions d(l.view, l.properties, l.task);

    d.setBaseMetrics();

    // Sixteen is also the number of cell boxes the form's tests walk in a row; the two letters
    // beyond it would add 106 pixels.
    EXPECT_EQ(d.boxRowWidth(0), 2 + 16 * 53);
}

TEST(CDisplayPositionsTest, APhraseIsLaidOutTheSameAfterASentence)
{
    Layout l(Phrase("idzie", "do domu"));
    l.task.BackDescr = " obiad w kuchni dla całej rodziny."; // Left by an earlier sentence task.
    CDisplayPositions d(l.view, l.properties, l.task);

    d.setBaseMetrics();
    d.arrangeMode0();

    // The same 357 as for this phrase in a fresh task: the 34 characters left behind must not
    // shift the cells.
    EXPECT_EQ(d.rowX(1), 357);
}
