#include "platform/TFont.h"

#include "platform/Exceptions.h"
#include "platform/TCanvas.h"
#include "platform/detail/FontEngine.h"

#include <gtest/gtest.h>

#include <string>

TEST(TFontTest, HeightGivesSizeRoundedAt96Dpi)
{
    const struct {
        int height;
        int size;
    } cases[]
        = { { -37, 28 }, { -16, 12 }, { -13, 10 }, { -11, 8 }, { -2, 2 }, { -1, 1 }, { 0, 0 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        TFont font;

        font.SetHeight(c.height);

        EXPECT_EQ(font.Size(), c.size);
    }
}

TEST(TFontTest, SizeGivesNegativeHeight)
{
    const struct {
        int size;
        int height;
    } cases[] = { { 28, -37 }, { 27, -36 }, { 12, -16 }, { 10, -13 }, { 9, -12 }, { 8, -11 },
        { 7, -9 }, { 1, -1 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        TFont font;

        font.SetSize(c.size);

        EXPECT_EQ(font.Height(), c.height);
    }
}

TEST(TFontTest, DefaultIsMsSansSerif8InWindowText)
{
    const TFont font;

    EXPECT_EQ(font.Name(), "MS Sans Serif");
    EXPECT_EQ(font.Size(), 8);
    EXPECT_EQ(font.Color(), clWindowText);
    EXPECT_TRUE(font.Style().Empty());
}

TEST(TFontTest, OnChangeFiresOncePerRealChange)
{
    TFont font;
    int changes = 0;
    font.OnChange = [&changes] { ++changes; };

    font.SetSize(8); // Already 8.
    font.SetName("Arial");
    font.SetStyle(TFontStyles() << fsBold);
    // The same set built in another way; it equals the current style, so it must not count. Name,
    // style and colour make the three changes.
    font.SetStyle(TFontStyles { fsBold });
    font.SetColor(clRed);

    EXPECT_EQ(changes, 3);
}

TEST(TFontTest, AssignCopiesEveryAttributeWithOneChange)
{
    TFont source;
    source.SetName("Verdana");
    source.SetHeight(-37);
    source.SetStyle({ fsBold, fsUnderline });
    source.SetColor(0x0000FF);
    source.SetCharset(EASTEUROPE_CHARSET);
    TFont font;
    int changes = 0;
    font.OnChange = [&changes] { ++changes; };

    font.Assign(source);
    // Nothing differs any more, so the second Assign stays silent. The first changed five
    // attributes and still fired once.
    font.Assign(source);

    EXPECT_TRUE(font.SameAs(source));
    EXPECT_EQ(font.Size(), 28);
    EXPECT_TRUE(font.Style().Contains(fsUnderline));
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(static_cast<bool>(source.OnChange));
}

// The lookup ignores case, and Times New Roman shows a name that ends up with the sans-serif file.
TEST(TFontTest, NamesResolveToTheProjectFonts)
{
    const struct {
        const char* name;
        bool bold;
        const char* file;
    } cases[] = {
        { "Arial", false, "LiberationSans-Regular.ttf" },
        { "arial", true, "LiberationSans-Bold.ttf" },
        { "MS Sans Serif", false, "LiberationSans-Regular.ttf" },
        { "Verdana", false, "DejaVuSans.ttf" },
        { "Verdana", true, "DejaVuSans-Bold.ttf" },
        { "Times New Roman", false, "LiberationSans-Regular.ttf" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);

        const std::string path = detail::FontEngine::Instance().FilePath(c.name, c.bold, false);

        // Only the file name is compared, so the fonts' directory may differ between machines.
        EXPECT_EQ(path.substr(path.rfind('/') + 1), c.file);
    }
}

// Without the Liberation package the module still writes, in DejaVu, and says so once.
TEST(TFontTest, AMissingFamilyIsDrawnInTheOther)
{
    detail::FontEngine engine({ "/usr/share/fonts/truetype/dejavu" });
    TFont font;
    font.SetName("Arial");

    const std::string path = engine.FilePath("Arial", true, false);

    EXPECT_EQ(path.substr(path.rfind('/') + 1), "DejaVuSans-Bold.ttf");
    EXPECT_GT(engine.Get(font).Width("Ala"), 0);
    EXPECT_EQ(engine.TakeNotice(), "Nie ma czcionki Liberation Sans: zamiast niej DejaVu Sans.");
    EXPECT_EQ(engine.TakeNotice(), "");
}

TEST(TFontTest, WithoutAnyFontTheUserIsToldInPolish)
{
    detail::FontEngine engine({});
    TFont font;

    try {
        engine.Get(font);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
            "Nie znaleziono czcionek Liberation Sans ani DejaVu Sans: moduł nie może pisać "
            "(pakiety fonts-liberation2 i fonts-dejavu-core).");
    }
    EXPECT_EQ(engine.TakeNotice(), "");
}

TEST(TFontTest, EveryPolishLetterHasAGlyph)
{
    // Windows-1250: ą ć ę ł ń ó ś ź ż and their capitals.
    const unsigned char letters[] = { 0xB9, 0xE6, 0xEA, 0xB3, 0xF1, 0xF3, 0x9C, 0x9F, 0xBF, 0xA5,
        0xC6, 0xCA, 0xA3, 0xD1, 0xD3, 0x8C, 0x8F, 0xAF };
    for (const char* name : { "Arial", "Verdana" }) {
        for (TFontStyles style : { TFontStyles(), TFontStyles { fsBold } }) {
            SCOPED_TRACE(name);
            TFont font;
            font.SetName(name);
            font.SetStyle(style);

            const detail::FontSize& size = detail::FontEngine::Instance().Get(font);

            // Glyph index 0 is the font's "missing character" glyph. The unsigned type matters:
            // these codes are above 127 and would be negative indexes as signed chars.
            for (unsigned char c : letters)
                EXPECT_NE(size.glyph[c], 0u) << static_cast<int>(c);
        }
    }
}
