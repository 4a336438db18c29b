#include "platform/TPicture.h"

#include "platform/Exceptions.h"
#include "platform/Surface.h"
#include "platform/TBitmap.h"
#include "platform/TJPEGImage.h"
#include "tests/support/GfxFixtures.h"
#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

namespace {

// Two pixels, red then blue, stored as blue, green, red. Bitmap rows are padded to a multiple of
// four bytes, so the six colour bytes are followed by two zeros.
const gfxtest::Bytes kBmp = gfxtest::BmpFile(2, 1, 24, 0, {}, { 0, 0, 0xFF, 0xFF, 0, 0, 0, 0 });

AnsiString PathOf(const std::string& native)
{
    return AnsiString::FromUtf8(native);
}

} // namespace

TEST(TPictureTest, LoadFromFileChoosesTheKindByExtension)
{
    TestFolder folder;
    gfxtest::WriteFile(folder.File("a.BMP"), kBmp);
    gfxtest::WriteFile(
        folder.File("b.jpeg"), gfxtest::JpegFile(3, 5, std::vector<std::uint32_t>(15)));
    gfxtest::WriteFile(
        folder.File("c.jpg"), gfxtest::JpegFile(4, 4, std::vector<std::uint32_t>(16)));
    TPicture picture;

    picture.LoadFromFile(PathOf(folder.File("a.BMP")));
    EXPECT_NE(dynamic_cast<TBitmap*>(picture.Graphic()), nullptr);
    EXPECT_EQ(picture.Width(), 2);

    picture.LoadFromFile(PathOf(folder.File("b.jpeg")));
    EXPECT_NE(dynamic_cast<TJPEGImage*>(picture.Graphic()), nullptr);
    EXPECT_EQ(picture.Height(), 5);

    picture.LoadFromFile(PathOf(folder.File("c.jpg")));
    EXPECT_EQ(picture.Width(), 4);
}

TEST(TPictureTest, LoadFromFileTakesAWindowsPathWithPolishLetters)
{
    // The literal is Windows-1250; the file on disk has the UTF-8 name.
    const AnsiString name = "głośnik.bmp";
    TestFolder folder;
    gfxtest::WriteFile(folder.File(name.ToUtf8()), kBmp);
    AnsiString path = PathOf(folder.File("")) + name;
    for (int i = 1; i <= path.Length(); ++i)
        if (path[i] == '/')
            path[i] = '\\';
    TPicture picture;

    picture.LoadFromFile(path);

    EXPECT_EQ(picture.Width(), 2);
}

TEST(TPictureTest, LoadFromFileFailuresKeepThePicture)
{
    TestFolder folder;
    gfxtest::WriteFile(folder.File("a.bmp"), kBmp);
    gfxtest::WriteFile(folder.File("photo.png"), kBmp);
    gfxtest::WriteFile(folder.File("fake.jpg"), kBmp);
    TPicture picture;
    picture.LoadFromFile(PathOf(folder.File("a.bmp")));
    TGraphic* before = picture.Graphic();

    EXPECT_THROW(picture.LoadFromFile(PathOf(folder.File("photo.png"))), EInvalidGraphic);
    EXPECT_THROW(picture.LoadFromFile(PathOf(folder.File("fake.jpg"))), EInvalidGraphic);
    EXPECT_THROW(picture.LoadFromFile(PathOf(folder.File("absent.bmp"))), EFOpenError);

    EXPECT_EQ(picture.Graphic(), before);
    EXPECT_EQ(picture.Width(), 2);
}

TEST(TPictureTest, OnChangeFollowsTheGraphicItHolds)
{
    // As a picture control loads an entry: a new empty graphic first, then its bytes.
    TPicture picture;
    int changes = 0;
    picture.OnChange = [&changes] { ++changes; };

    picture.SetGraphic(new TBitmap());
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(picture.Graphic()->Empty());

    // The load goes to the graphic and not through the picture, which must still pass the change
    // on.
    picture.Graphic()->LoadFromMemory(kBmp.data(), kBmp.size());
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(picture.Width(), 2);

    // Null empties the picture and counts as a change; the width then reads 0 instead of failing.
    picture.SetGraphic(nullptr);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(picture.Width(), 0);
}
