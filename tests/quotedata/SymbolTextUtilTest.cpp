#include "quotedata/SymbolTextUtil.h"

#include "app/util/ColorSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Pieces(const CStringArray& arr)
{
    std::vector<std::string> pieces;
    for (INT_PTR i = 0; i < arr.GetSize(); ++i)
        pieces.push_back(arr[i].GetString());
    return pieces;
}

TEST(SymbolTextUtilTest, SplittersKeepTheirEmptyFieldsAsTheirRulesSay)
{
    struct Case {
        const char* pszText;
        std::vector<UINT> values;
    } const numbers[] = {{"1,,2,", {1, 0, 2}}, {"", {}}, {"7", {7}}, {",5", {0, 5}}};
    for (const Case& c : numbers) {
        CUIntArray arr;
        arr.Add(99);
        SplitFieldsToUIntArray(c.pszText, arr, ',');
        std::vector<UINT> got(arr.GetData(), arr.GetData() + arr.GetSize());
        EXPECT_EQ(got, c.values) << c.pszText;
    }
    CStringArray arr;
    SplitTextKeepEmpty("a||b|", "|", &arr);
    EXPECT_EQ(Pieces(arr), (std::vector<std::string>{"a", "", "b", ""}));
    SplitTextKeepEmpty("", "|", &arr);
    EXPECT_EQ(Pieces(arr), (std::vector<std::string>{""}));
    SplitTextKeepEmpty("x", "|", NULL);
}

TEST(SymbolTextUtilTest, MenuTextsAndReplacements)
{
    EXPECT_STREQ(DoubleAmpersands("A&B&&C"), "A&&B&&&&C");
    CString str("a-b-c");
    EXPECT_EQ(ReplaceAll(&str, "-", "--"), 2);
    EXPECT_STREQ(str, "a--b--c");
    EXPECT_EQ(ReplaceAll(NULL, "-", "+"), 0);
}

TEST(SymbolTextUtilTest, PresetColoursFollowTheStyle)
{
    CColorSet colors;
    colors.SetStyle(0);
    EXPECT_TRUE(IsPresetListColor(0x7D0080, &colors));
    EXPECT_FALSE(IsPresetListColor(0x00D4FF, &colors));
    EXPECT_TRUE(IsPresetMarkColor(0xFF0000, &colors));
    colors.SetStyle(2);
    EXPECT_TRUE(IsPresetListColor(0x00D4FF, &colors));
    EXPECT_FALSE(IsPresetMarkColor(0xFF0000, &colors));
    colors.SetStyle(3);
    EXPECT_FALSE(IsPresetListColor(0x00D4FF, &colors));
    EXPECT_FALSE(IsPresetListColor(0x7D0080, NULL));
}

} // namespace
