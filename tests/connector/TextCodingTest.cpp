#include "connector/Base64.h"
#include "connector/PairTextWriter.h"
#include "connector/ServerClock.h"
#include "connector/TextList.h"
#include "connector/UrlCoding.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

struct CodingCase {
    const char* input;
    const char* expected;
};

TEST(UrlCoding, EncodeLeavesOnlyAsciiLettersAndDigits)
{
    const CodingCase cases[] = {
        { "a b-c.d_e~f", "a+b%2Dc%2Ed%5Fe%7Ef" },
        { "\xC3\xD2\xA8\xE9", "%C3%D2%A8%E9" }, // 證券 in Big5
        { "\xA4\x41", "%A4A" },                 // 乙: its ASCII trail byte passes
        { "u0=1&p|2", "u0%3D1%26p%7C2" },
        { "", "" },
    };
    for (const CodingCase& c : cases)
        EXPECT_STREQ(UrlEncode(c.input), c.expected) << c.input;
}

TEST(UrlCoding, DecodeStopsAtBadOrZeroEscape)
{
    const CodingCase cases[] = {
        { "%41%4A", "AJ" },
        { "%41%4a", "A" },
        { "a%00b", "a" },
        { "a+b%2", "a b" },
        { "%C3%D2x", "\xC3\xD2x" },
    };
    for (const CodingCase& c : cases)
        EXPECT_STREQ(UrlDecode(c.input), c.expected) << c.input;
}

TEST(UrlCoding, RoundTripsEveryNonZeroByte)
{
    char all[256];
    for (int i = 1; i < 256; ++i)
        all[i - 1] = static_cast<char>(i);
    all[255] = '\0';
    EXPECT_STREQ(UrlDecode(UrlEncode(all)), all);
}

TEST(Base64, EncodePadsTheLastGroup)
{
    CString out;
    ASSERT_TRUE(Base64Encode(reinterpret_cast<const BYTE*>("abc"), 3, out));
    EXPECT_STREQ(out, "YWJj");
    ASSERT_TRUE(Base64Encode(reinterpret_cast<const BYTE*>("ab"), 2, out));
    EXPECT_STREQ(out, "YWI=");
    ASSERT_TRUE(Base64Encode(reinterpret_cast<const BYTE*>("a"), 1, out));
    EXPECT_STREQ(out, "YQ==");
    EXPECT_FALSE(Base64Encode(NULL, 1, out));
}

TEST(Base64, EncodeMatchesPythonsBase64ForZeroToFiveBytes)
{
    // base64.b64encode of the first n bytes of fb ff 00 3e 3f.
    const BYTE bytes[] = { 0xfb, 0xff, 0x00, 0x3e, 0x3f };
    const char* const expected[] = { "", "+w==", "+/8=", "+/8A", "+/8APg==", "+/8APj8=" };
    for (int n = 0; n <= 5; ++n) {
        CString out = "stale";
        ASSERT_TRUE(Base64Encode(bytes, n, out)) << n;
        EXPECT_STREQ(out, expected[n]) << n;
        BYTE decoded[8] = {};
        int length = sizeof(decoded);
        ASSERT_TRUE(Base64Decode(expected[n], decoded, &length));
        EXPECT_EQ(length, n);
        EXPECT_EQ(std::memcmp(decoded, bytes, static_cast<size_t>(n)), 0) << n;
    }
}

TEST(Base64, DecodeSkipsForeignCharactersAndChecksCapacity)
{
    const CodingCase cases[] = {
        { "YW Jj", "abc" },
        { "YWI=", "ab" },
        { "YQ==\r\n", "a" },
        { "", "" },
    };
    for (const CodingCase& c : cases) {
        BYTE buffer[16] = {};
        int length = sizeof(buffer);
        ASSERT_TRUE(Base64Decode(c.input, buffer, &length)) << c.input;
        EXPECT_EQ(CString(reinterpret_cast<const char*>(buffer), length), CString(c.expected)) << c.input;
    }
    BYTE small[2];
    int length = 2;
    EXPECT_FALSE(Base64Decode("YWJj", small, &length));
    EXPECT_FALSE(Base64Decode(NULL, small, &length));
}

TEST(TextList, JoinPutsSeparatorsBetweenItemsOnly)
{
    CStringArray items;
    EXPECT_STREQ(JoinText(items, ','), "");
    items.Add("A1");
    EXPECT_STREQ(JoinText(items, ','), "A1");
    items.Add("");
    items.Add("B2");
    EXPECT_STREQ(JoinText(items, '|'), "A1||B2");
}

TEST(PairTextWriter, AlternatesSeparatorsAndResets)
{
    CPairTextWriter writer;
    writer.InitAlternating('&', '=');
    for (const char* item : { "t0", "x", "t1", "y" })
        writer.AddText(item);
    EXPECT_STREQ(writer.GetText(), "t0=x&t1=y");

    writer.Init(',');
    writer.AddText("a");
    writer.AddChar('b');
    writer.AddText("");
    EXPECT_STREQ(writer.GetText(), "a,b,");
    writer.Reset();
    writer.AddText("c");
    EXPECT_STREQ(writer.GetText(), "c");
}

TEST(ServerClock, CompareDateTimeOrdersDatesThenTimes)
{
    EXPECT_EQ(CompareDateTime(2, 5, 2, 5), 0);
    EXPECT_EQ(CompareDateTime(3, 0, 2, 9), 1);
    EXPECT_EQ(CompareDateTime(2, 4, 2, 5), -1);
    EXPECT_EQ(CompareDateTime(2, 5.5, 2, 5.25), 1);
}

TEST(ServerClock, OffsetIsSubtractedFromNow)
{
    SetServerClockOffset(-30);
    CTime before = CTime::GetCurrentTime();
    CTime server = GetServerNow();
    CTime after = CTime::GetCurrentTime();
    SetServerClockOffset(0);
    EXPECT_GE(server.GetTime(), before.GetTime() + 30);
    EXPECT_LE(server.GetTime(), after.GetTime() + 30);
}

} // namespace

TEST(PairTextWriter, NumbersDigitsTimesAndDates)
{
    struct tm local {};
    local.tm_year = 2023 - 1900;
    local.tm_mon = 3;
    local.tm_mday = 20;
    local.tm_hour = 9;
    local.tm_min = 5;
    local.tm_sec = 7;
    local.tm_isdst = -1;
    const time_t tMoment = mktime(&local);

    CPairTextWriter writer;
    writer.Init('|');
    writer.AddInt(-42);
    writer.AddDigit('7');
    writer.AddDigit('x');
    writer.AddSeconds(9 * 3600 + 5 * 60 + 7);
    writer.AddDateTime(tMoment, TRUE, TRUE);
    writer.AddDateTime(tMoment, TRUE, FALSE);
    writer.AddDateTime(tMoment, FALSE, FALSE);
    writer.AddDateTime(0, FALSE, TRUE);
    writer.AddSeparator();
    EXPECT_STREQ(writer.GetText(), "-42|7|0|090507|20230420|1120420|090507|000000|");

    writer.Init(',', 1);
    writer.AddText("a");
    writer.SetMode(1);
    writer.SetMode(2);
    writer.AddText("b");
    EXPECT_STREQ(writer.GetText(), "a\x0F,b");
}
