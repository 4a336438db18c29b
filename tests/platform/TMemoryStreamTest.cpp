#include "platform/TMemoryStream.h"

#include "tests/support/TestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Rewinds, reads the whole stream and trims the result to the count Read returned, so a short read
// shows up as a shorter string. It moves the position, so tests check Position() before calling
// it.
std::string ReadAll(TStream& stream)
{
    std::string out(static_cast<size_t>(stream.Size()), '\0');
    stream.SetPosition(0);
    out.resize(static_cast<size_t>(stream.Read(out.data(), static_cast<int>(out.size()))));
    return out;
}

} // namespace

TEST(TMemoryStreamTest, ReadStopsAtTheEndAndReportsWhatItMoved)
{
    TMemoryStream stream;
    stream.Write("abcdef", 6);
    stream.SetPosition(4);
    char buffer[8] = {};

    const int n = stream.Read(buffer, 8);

    EXPECT_EQ(n, 2);
    EXPECT_EQ(std::string(buffer, 2), "ef");
    EXPECT_EQ(stream.Position(), 6);
    EXPECT_EQ(stream.Read(buffer, 8), 0);
    // A negative count moves nothing and returns 0.
    EXPECT_EQ(stream.Read(buffer, -1), 0);
}

TEST(TMemoryStreamTest, SeekCountsFromEachOriginAndRefusesBeforeTheStart)
{
    TMemoryStream stream;
    stream.Write("0123456789", 10);

    EXPECT_EQ(stream.Seek(3, TSeekOrigin::soBeginning), 3);
    EXPECT_EQ(stream.Seek(2, TSeekOrigin::soCurrent), 5);
    EXPECT_EQ(stream.Seek(-1, TSeekOrigin::soEnd), 9);
    // 9 - 20 would lie before the start, so the seek is refused and the old position 9 is
    // returned.
    EXPECT_EQ(stream.Seek(-20, TSeekOrigin::soCurrent), 9);
}

TEST(TMemoryStreamTest, WritingPastTheEndFillsTheGapWithZeros)
{
    TMemoryStream stream;
    stream.Seek(3, TSeekOrigin::soBeginning);

    stream.Write("x", 1);

    // The explicit length 4 is needed because the literal would otherwise end at its first zero
    // byte.
    EXPECT_EQ(ReadAll(stream), std::string("\0\0\0x", 4));
}

TEST(TMemoryStreamTest, SetSizeKeepsTheBytesAndClampsThePosition)
{
    TMemoryStream stream;
    stream.Write("abcdef", 6);

    stream.SetSize(2);

    // The write left the position at 6, beyond the new end, so it is pulled back to 2.
    EXPECT_EQ(stream.Position(), 2);
    EXPECT_EQ(ReadAll(stream), "ab");
    // Growing again brings zeros, not the "cd" that was cut off.
    stream.SetSize(4);
    EXPECT_EQ(ReadAll(stream), std::string("ab\0\0", 4));
    stream.SetSize(-5);
    EXPECT_EQ(stream.Size(), 0);
    EXPECT_EQ(stream.Memory(), nullptr);
}

TEST(TMemoryStreamTest, ReadBufferRaisesWhenTheStreamEndsFirst)
{
    TMemoryStream stream;
    stream.Write("abc", 3);
    stream.SetPosition(0);
    char buffer[4] = {};

    EXPECT_THROW(stream.ReadBuffer(buffer, 4), EReadError);
}

TEST(TMemoryStreamTest, CopyFromWithZeroCountCopiesTheWholeSource)
{
    TMemoryStream source;
    source.Write("hello", 5);
    // A count of 0 ignores this position: five bytes are copied, not the two that remain.
    source.SetPosition(3);
    TMemoryStream target;

    EXPECT_EQ(target.CopyFrom(source, 0), 5);

    EXPECT_EQ(ReadAll(target), "hello");
}

TEST(TMemoryStreamTest, LoadsAndSavesWholeFiles)
{
    const TestFolder folder;
    const AnsiString path = folder.Path("data.bin");
    TMemoryStream out;
    out.Write("a\0b", 3);
    TMemoryStream in;

    out.SaveToFile(path);
    in.LoadFromFile(path);

    EXPECT_EQ(in.Position(), 0);
    EXPECT_EQ(ReadAll(in), std::string("a\0b", 3));
    EXPECT_THROW(in.LoadFromFile(folder.Path("absent")), EFOpenError);
    EXPECT_EQ(in.Size(), 3);
}
