#include "outside/MULog/MULogText.h"

#include <gtest/gtest.h>

#include <string>

TEST(MULogText, EscapesWhatCouldBreakTheLineAndKeepsTheRest)
{
    const struct {
        const char* input;
        const char* expected;
    } cases[] = {
        {"A123456789", "A123456789"},
        {"alice\n2026-01-02 09:00:00 MU login of admin", "alice\\n2026-01-02 09:00:00 MU login of admin"},
        {"a\r\tb\x01\x1b\x7f", "a\\r\\tb\\x01\\x1B\\x7F"},
        {"C:\\n", "C:\\\\n"},
        {"台積電", "台積電"},
        // Line breaks of Unicode: NEL, LINE and PARAGRAPH SEPARATOR.
        {"a\xC2\x85" "b\xE2\x80\xA8" "c\xE2\x80\xA9", "a\\u0085b\\u2028c\\u2029"},
        // Big5 "許功蓋": trail bytes of '\' stay in their pairs; a lead byte
        // before a control character is a byte of its own.
        {"\xb3\x5c\xa5\x5c\xbb\x5c", "\xb3\x5c\xa5\x5c\xbb\x5c"},
        {"\xb3\n", "\xb3\\n"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(MULogTyped(c.input), c.expected) << c.input;
    EXPECT_STREQ(MULogTyped(NULL), "");
}

TEST(MULogText, CutsLongTextAtWholeCharacters)
{
    std::string exact(64, 'x');
    EXPECT_EQ(std::string(MULogTyped(exact.c_str())), exact);
    std::string huge(100000, 'y');
    EXPECT_EQ(std::string(MULogTyped(huge.c_str())), std::string(64, 'y') + "…");

    std::string cjk;
    for (int i = 0; i < 70; ++i)
        cjk += "價";
    std::string cut;
    for (int i = 0; i < 64; ++i)
        cut += "價";
    EXPECT_EQ(std::string(MULogTyped(cjk.c_str())), cut + "…");

    std::string big5;
    for (int i = 0; i < 70; ++i)
        big5 += "\xbb\xf9";
    EXPECT_EQ(std::string(MULogTyped(big5.c_str())), big5.substr(0, 128) + "...");

    // An escape counts as the one character it stands for.
    std::string breaks(100, '\n');
    std::string escaped;
    for (int i = 0; i < 64; ++i)
        escaped += "\\n";
    EXPECT_EQ(std::string(MULogTyped(breaks.c_str())), escaped + "…");

    EXPECT_EQ(std::string(MULogTyped(huge.c_str(), 0)), huge);
    EXPECT_EQ(std::string(MULogTyped(huge.c_str(), 3)), "yyy…");
}
