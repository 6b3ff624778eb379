#include "platform/core/CodePage.h"
#include "platform/core/LastError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iconv.h>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string Bytes(const CString& text)
{
    return text.Str();
}

// What iconv makes of the whole text at once, with the converter's own
// substitutes: U+FFFD for each byte a code page cannot decode (the rest of a
// cut character at the end), '?' for each character it lacks.
std::string IconvWhole(const char* to, const char* from, const std::string& in, bool* clean)
{
    const bool decoding = std::string(to) == "UTF-8";
    iconv_t handle = iconv_open(to, from);
    char* inPtr = const_cast<char*>(in.data());
    size_t inLeft = in.size();
    std::string out;
    *clean = true;
    while (inLeft > 0) {
        char buffer[64];
        char* outPtr = buffer;
        size_t outLeft = sizeof buffer;
        const size_t result = iconv(handle, &inPtr, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<size_t>(outPtr - buffer));
        if (result != static_cast<size_t>(-1) || errno == E2BIG)
            continue;
        *clean = false;
        out += decoding ? "\xEF\xBF\xBD" : "?";
        const unsigned char lead = static_cast<unsigned char>(*inPtr);
        size_t skip = decoding ? (errno == EINVAL ? inLeft : 1) : (lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2);
        inPtr += skip;
        inLeft -= skip;
        iconv(handle, nullptr, nullptr, nullptr, nullptr);
    }
    iconv_close(handle);
    return out;
}

TEST(CodePageTest, Big5RoundTrips)
{
    struct Case {
        const char* utf8;
        const char* big5;
    };
    const Case cases[] = {
        {"台積電 成交 漲跌", nullptr},
        // The trail byte of 功 is '\\'; it must survive as part of the character.
        {"功", "\xA5\x5C"},
        {"\xE3\x80\x80", "\xA1\x40"},
        {"2330 台積電", "2330 \xA5\x78\xBF\x6E\xB9\x71"},
        {"", ""},
    };
    for (const Case& c : cases) {
        CString big5;
        ASSERT_TRUE(ZulConvert(c.utf8, -1, CP_UTF8, 950, big5, FALSE)) << c.utf8;
        if (c.big5) {
            EXPECT_EQ(Bytes(big5), c.big5) << c.utf8;
        }
        CString back;
        ASSERT_TRUE(ZulConvert(big5, big5.GetLength(), 950, CP_UTF8, back, FALSE)) << c.utf8;
        EXPECT_EQ(Bytes(back), c.utf8);
        EXPECT_EQ(Bytes(ZulBig5ToUtf8(ZulUtf8ToBig5(c.utf8))), c.utf8);
    }
    CString big5;
    ASSERT_TRUE(ZulConvert("台積電 成交 漲跌", -1, CP_ACP, 950, big5, FALSE));
    EXPECT_EQ(big5.GetLength(), 16);
}

TEST(CodePageTest, CutLeadByteIsReplacedWhenLossyAndFailsWhenStrict)
{
    const char cut[] = "\xA5\x5C\xA5";
    CString out("stale");
    SetLastError(0);
    EXPECT_FALSE(ZulConvert(cut, -1, 950, CP_UTF8, out, FALSE));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION));
    EXPECT_TRUE(out.IsEmpty());

    ASSERT_TRUE(ZulConvert(cut, -1, 950, CP_UTF8, out, TRUE));
    EXPECT_EQ(Bytes(out), "功\xEF\xBF\xBD");
    EXPECT_EQ(Bytes(ZulBig5ToUtf8(CString("A\xFF" "B"))), "A\xEF\xBF\xBD" "B");

    // The thread's converter starts clean again after a failure.
    ASSERT_TRUE(ZulConvert("\xA1\x40", 2, 950, CP_UTF8, out, FALSE));
    EXPECT_EQ(Bytes(out), "\xE3\x80\x80");
}

TEST(CodePageTest, UnmappableCharactersBecomeQuestionMarks)
{
    CString out;
    EXPECT_FALSE(ZulConvert("台\xF0\x9F\x98\x80한", -1, CP_UTF8, 950, out, FALSE));
    ASSERT_TRUE(ZulConvert("台\xF0\x9F\x98\x80한", -1, CP_UTF8, 950, out, TRUE));
    EXPECT_EQ(Bytes(out), "\xA5\x78??");
    EXPECT_EQ(Bytes(ZulUtf8ToBig5(CString("a\xC0\x80z"))), "a??z");

    ASSERT_TRUE(ZulConvert("中文", -1, CP_UTF8, 936, out, FALSE));
    EXPECT_EQ(Bytes(out), "\xD6\xD0\xCE\xC4");
    EXPECT_FALSE(ZulConvert("x", -1, CP_UTF8, 1252, out, TRUE));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST(CodePageTest, MultiByteToWideCharSizesAndErrors)
{
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "功", -1, nullptr, 0), 2);
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "功", 3, nullptr, 0), 1);
    EXPECT_EQ(MultiByteToWideChar(950, 0, "\xA5\x5C" "a", 3, nullptr, 0), 2);

    WCHAR wide[8] = {};
    ASSERT_EQ(MultiByteToWideChar(950, 0, "\xA5\x5C" "a", -1, wide, 8), 3);
    EXPECT_EQ(std::u16string(wide), u"功a");
    ASSERT_EQ(MultiByteToWideChar(CP_ACP, 0, "\xF0\x9F\x98\x80", -1, wide, 8), 3);
    EXPECT_EQ(wide[0], 0xD83D);
    EXPECT_EQ(wide[1], 0xDE00);
    EXPECT_EQ(wide[2], 0);

    SetLastError(0);
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "abcdef", -1, wide, 3), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, "a\xFFz", 3, wide, 8), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION));
    ASSERT_EQ(MultiByteToWideChar(CP_UTF8, 0, "a\xFFz", 3, wide, 8), 3);
    EXPECT_EQ(wide[1], 0xFFFD);
    EXPECT_EQ(MultiByteToWideChar(950, MB_ERR_INVALID_CHARS, "\xA5", 1, wide, 8), 0);
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, MB_PRECOMPOSED, "a", 1, wide, 8), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_FLAGS));
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "a", 0, wide, 8), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST(CodePageTest, WideCharToMultiByteDefaultsAndErrors)
{
    char bytes[16] = {};
    EXPECT_EQ(WideCharToMultiByte(950, 0, u"功", -1, nullptr, 0, nullptr, nullptr), 3);
    ASSERT_EQ(WideCharToMultiByte(950, 0, u"功", -1, bytes, 16, nullptr, nullptr), 3);
    EXPECT_STREQ(bytes, "\xA5\x5C");

    BOOL usedDefault = FALSE;
    ASSERT_EQ(WideCharToMultiByte(950, 0, u"a한b", 3, bytes, 16, "*", &usedDefault), 3);
    EXPECT_EQ(std::string(bytes, 3), "a*b");
    EXPECT_TRUE(usedDefault);
    ASSERT_EQ(WideCharToMultiByte(950, 0, u"ab", 2, bytes, 16, nullptr, &usedDefault), 2);
    EXPECT_FALSE(usedDefault);

    const WCHAR lone[] = {u'a', 0xD800, u'b'};
    ASSERT_EQ(WideCharToMultiByte(CP_UTF8, 0, lone, 3, bytes, 16, nullptr, nullptr), 5);
    EXPECT_EQ(std::string(bytes, 5), "a\xEF\xBF\xBD" "b");
    SetLastError(0);
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, lone, 3, bytes, 16, nullptr, nullptr), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION));
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, u"a", 1, bytes, 16, nullptr, &usedDefault), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, u"\U0001F600", -1, bytes, 4, nullptr, nullptr), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    ASSERT_EQ(WideCharToMultiByte(CP_UTF8, 0, u"\U0001F600", -1, bytes, 5, nullptr, nullptr), 5);
    EXPECT_STREQ(bytes, "\xF0\x9F\x98\x80");
}

TEST(CodePageTest, IsUtf8)
{
    struct Case {
        const char* text;
        BOOL valid;
    };
    const Case cases[] = {
        {"plain", TRUE},       {"台積電", TRUE},         {"\xF0\x9F\x98\x80", TRUE}, {"\xC0\x80", FALSE},
        {"\xED\xA0\x80", FALSE}, {"\xE5\x8F", FALSE}, {"\xA5\x5C", FALSE},          {"\xF4\x90\x80\x80", FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZulIsUtf8(c.text, -1), c.valid) << testing::PrintToString(std::string(c.text));
    EXPECT_TRUE(ZulIsUtf8("\xE5\x8F\xB0", 3));
    EXPECT_FALSE(ZulIsUtf8("\xE5\x8F\xB0", 2));
}

TEST(CodePageTest, ConvertingGivesWhatIconvGivesForTheWholeText)
{
    // Bytes of every kind a double-byte code page holds: ASCII below and
    // above 0x40 (where second bytes start), first bytes, second bytes and
    // bytes neither page uses.
    const unsigned char pageBytes[] = {'\n', ' ', '"', '<', '0', '@', 'A', '\\', '~', 0x7F, 0x80, 0x81, 0xA1,
        0xA4, 0xA5, 0xB0, 0xC6, 0xC8, 0xD6, 0xF9, 0xFE, 0xFF};
    // Characters both pages have, one has, neither has.
    const char* characters[] = {"a", "<", "\"", "\\", "\n", "台", "功", "\xE3\x80\x80", "中", "们", "한",
        "\xF0\x9F\x98\x80", "\xC2\xA9", "\xEF\xBF\xBD"};
    std::mt19937 random(20270103);
    const struct {
        UINT codePage;
        const char* name;
    } pages[] = {{950, "CP950"}, {936, "CP936"}};
    for (const auto& page : pages) {
        for (int i = 0; i < 3000; ++i) {
            std::string bytes;
            std::string utf8;
            const int length = static_cast<int>(random() % 24);
            for (int k = 0; k < length; ++k) {
                bytes += static_cast<char>(pageBytes[random() % sizeof pageBytes]);
                utf8 += characters[random() % (sizeof characters / sizeof characters[0])];
            }
            bool clean = true;
            const std::string decoded = IconvWhole("UTF-8", page.name, bytes, &clean);
            CString out;
            ASSERT_TRUE(ZulConvert(bytes.data(), static_cast<int>(bytes.size()), page.codePage, CP_UTF8, out, TRUE));
            ASSERT_EQ(Bytes(out), decoded) << page.name << " " << i;
            EXPECT_EQ(ZulConvert(bytes.data(), static_cast<int>(bytes.size()), page.codePage, CP_UTF8, out, FALSE),
                clean ? TRUE : FALSE);
            const std::string encoded = IconvWhole(page.name, "UTF-8", utf8, &clean);
            ASSERT_TRUE(ZulConvert(utf8.data(), static_cast<int>(utf8.size()), CP_UTF8, page.codePage, out, TRUE));
            ASSERT_EQ(Bytes(out), encoded) << page.name << " " << i;
            EXPECT_EQ(ZulConvert(utf8.data(), static_cast<int>(utf8.size()), CP_UTF8, page.codePage, out, FALSE),
                clean ? TRUE : FALSE);
        }
    }
}

TEST(CodePageTest, CompareBig5OrdersStockNamesByBig5Bytes)
{
    std::vector<std::string> names = {"鴻海", "한국", "兆豐金", "台積電", "聯發科", "ABC", "中華電", "台泥", "國泰金"};
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return ZulCompareBig5(a.c_str(), b.c_str()) < 0; });
    const std::vector<std::string> expected = {"ABC",    "中華電", "台泥",   "台積電", "兆豐金",
                                               "國泰金", "聯發科", "鴻海",   "한국"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(ZulCompareBig5("台積電", "台積電"), 0);
    EXPECT_LT(ZulCompareBig5("\xEA\xB0\x80", "\xED\x95\x9C"), 0);
}

TEST(CodePageTest, ThreadsConvertIndependently)
{
    auto work = [](const char* utf8, const char* big5, bool* ok) {
        for (int i = 0; i < 500 && *ok; ++i) {
            CString out;
            *ok = ZulConvert(utf8, -1, CP_UTF8, 950, out, FALSE) && out.Str() == big5;
            ZulConvert("\xA5", 1, 950, CP_UTF8, out, TRUE);
        }
    };
    bool ok[4] = {true, true, true, true};
    std::vector<std::thread> threads;
    threads.emplace_back(work, "功", "\xA5\x5C", &ok[0]);
    threads.emplace_back(work, "台積電", "\xA5\x78\xBF\x6E\xB9\x71", &ok[1]);
    threads.emplace_back(work, "\xE3\x80\x80", "\xA1\x40", &ok[2]);
    threads.emplace_back(work, "台泥", "\xA5\x78\xAA\x64", &ok[3]);
    for (std::thread& thread : threads)
        thread.join();
    for (bool each : ok)
        EXPECT_TRUE(each);
}

} // namespace
