#include "platform/kernel/CommandLine.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

using Words = std::vector<std::string>;

TEST(CommandLine, SplitsByWindowsRules)
{
    struct Case {
        const char* line;
        Words words;
    };
    const Case cases[] = {
        {"prog a b", {"prog", "a", "b"}},
        // A blank before the program name ends an empty name.
        {"  prog \t a\t\tb  ", {"", "prog", "a", "b"}},
        {"\"C:\\Program Files\\x.exe\" a", {"C:\\Program Files\\x.exe", "a"}},
        // The program name keeps its backslashes, even before a quote.
        {"\"C:\\dir\\\" a", {"C:\\dir\\", "a"}},
        {"p \"a b\" c", {"p", "a b", "c"}},
        {"p \"\" x", {"p", "", "x"}},
        {"p a\\\\b", {"p", "a\\\\b"}},
        {"p a\\\"b", {"p", "a\"b"}},
        {"p a\\\\\"b c\"", {"p", "a\\b c"}},
        {"p a\\\\\\\"b", {"p", "a\\\"b"}},
        {"p \"a\"\"b\"", {"p", "a\"b"}},
        {"p a\"b c\"d e", {"p", "ab cd", "e"}},
        {"p \"unterminated arg", {"p", "unterminated arg"}},
        {"p trailing\\", {"p", "trailing\\"}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZulSplitCommandLine(c.line), c.words) << c.line;
}

TEST(CommandLine, QuotingRoundTrips)
{
    const Words lists[] = {
        {"prog"},
        {"/usr/bin/prog", "plain", "with space", "tab\there"},
        {"C:\\Program Files\\x.exe", ""},
        {"p", "\"", "\"\"", "a\"b", "\\\"", "ends\\", "ends\\\\", "mid\\\\dle", "\\\\\"\\\\"},
        {"p", "$(touch x)", "; rm -rf /", "|", "&&", "`id`", "*"},
        {"p", "臺灣 股市", "\"引號\"", "反斜線\\"},
        {"p", "", "", "x"},
        {"p", "new\nline"},
    };
    for (const Words& words : lists) {
        CString line = ZulJoinCommandLine(words);
        EXPECT_EQ(ZulSplitCommandLine(line), words) << line.GetString();
    }
}

TEST(CommandLine, PlainArgumentsAreNotQuoted)
{
    EXPECT_STREQ(ZulJoinCommandLine({"prog", "a", "b\\c"}), "prog a b\\c");
    EXPECT_STREQ(ZulQuoteArgument(""), "\"\"");
    EXPECT_STREQ(ZulQuoteArgument("a b\\"), "\"a b\\\\\"");
}

TEST(CommandLine, OwnCommandLineGivesOwnArguments)
{
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Words expected;
    for (size_t start = 0; start < raw.size();) {
        size_t end = raw.find('\0', start);
        expected.push_back(raw.substr(start, end - start));
        start = end + 1;
    }
    EXPECT_EQ(ZulSplitCommandLine(GetCommandLine()), expected);
}

} // namespace
