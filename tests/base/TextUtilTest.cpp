#include "base/TextUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Items(const CStringArray& arr)
{
    std::vector<std::string> items;
    for (INT_PTR i = 0; i < arr.GetSize(); ++i)
        items.push_back(arr[i].GetString());
    return items;
}

}

TEST(TextUtil, SplitsDropOrKeepEmptyParts)
{
    using V = std::vector<std::string>;
    struct {
        const char* text;
        V dropped;
        V kept;
    } cases[] = {
        {"a,,b,", {"a", "b"}, {"a", "", "b"}},
        {"", {}, {}},
        {",a", {"a"}, {"", "a"}},
        {"one", {"one"}, {"one"}},
        {"a,,", {"a"}, {"a", ""}},
    };
    for (const auto& c : cases) {
        CStringArray arr;
        arr.Add("stale");
        SplitString(c.text, arr, ',');
        EXPECT_EQ(Items(arr), c.dropped) << c.text;
        SplitStringKeepEmpty(c.text, arr, ',');
        EXPECT_EQ(Items(arr), c.kept) << c.text;

        CStringList list;
        SplitToStringList(c.text, list, ',', FALSE);
        EXPECT_EQ(static_cast<size_t>(list.GetCount()), c.kept.size()) << c.text;
        SplitToStringList(c.text, list, ',', TRUE);
        EXPECT_EQ(static_cast<size_t>(list.GetCount()), c.dropped.size()) << c.text;
    }

    CUIntArray numbers;
    SplitToUIntArray("1,x,3,,", numbers, ',');
    ASSERT_EQ(numbers.GetSize(), 3);
    EXPECT_EQ(numbers[0], 1u);
    EXPECT_EQ(numbers[1], 0u);
    EXPECT_EQ(numbers[2], 3u);
}

TEST(TextUtil, MenuTextsAndPlainWords)
{
    EXPECT_EQ(EscapeMenuAmpersands("R&D"), "R&&D");
    EXPECT_EQ(EscapeMenuAmpersands("&&"), "&&&&");
    EXPECT_EQ(EscapeMenuAmpersands("台積電&"), "台積電&&");

    EXPECT_TRUE(IsPlainSingleByteWord("TSMC2330"));
    EXPECT_FALSE(IsPlainSingleByteWord("2330.TW"));
    EXPECT_FALSE(IsPlainSingleByteWord("a b"));
    EXPECT_FALSE(IsPlainSingleByteWord("台積電"));
}

TEST(TextUtil, PatternsTakeTheirTextsInOrderAndAreNeverFormats)
{
    struct Case {
        const char* pszPattern;
        const char* pszFilled;
    } const cases[] = {
        {"%s %s", "祖爾 1.0.0.1"},
        {"版本 %s", "版本 祖爾"},
        {"%s/%s/%s", "祖爾/1.0.0.1/"},
        {"%d%% %n %s", "%d%% %n 祖爾"},
        {"100%", "100%"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(FillPattern(c.pszPattern, {"祖爾", "1.0.0.1"}), c.pszFilled) << c.pszPattern;
}
