#include "outside/muUtil/StrUtil.h"
#include "outside/muUtil/StringArray2.h"
#include "outside/muUtil/UIntArray2.h"

#include <gtest/gtest.h>

TEST(StrUtil, GetNextFieldTakesFieldsOffTheFront)
{
    CString text = "1,,abc";
    CString field;
    int number = -1;
    ASSERT_TRUE(CStrUtil::GetNextField(text, number, ','));
    EXPECT_EQ(number, 1);
    ASSERT_TRUE(CStrUtil::GetNextField(text, field, ','));
    EXPECT_EQ(field, "");
    ASSERT_TRUE(CStrUtil::GetNextField(text, field, ','));
    EXPECT_EQ(field, "abc");
    EXPECT_EQ(text, "");
    field = "kept";
    EXPECT_FALSE(CStrUtil::GetNextField(text, field, ','));
    EXPECT_EQ(field, "kept");
}

TEST(StrUtil, SubstringsAndAttributes)
{
    EXPECT_EQ(CStrUtil::GetSubstringBefore("2330.TW|1,ab;x", ";"), "2330.TW|1,ab");
    EXPECT_EQ(CStrUtil::GetSubstringBefore("2330.TW", '.'), "2330");
    EXPECT_EQ(CStrUtil::GetSubstringBefore("abc", ';'), "abc");
    EXPECT_EQ(CStrUtil::GetSubstringAfter("2330.TW|1,ab", '|'), "1,ab");
    EXPECT_EQ(CStrUtil::GetSubstringAfter("1,ab", '|'), "1,ab");

    CString value = "untouched";
    EXPECT_TRUE(CStrUtil::GetAttr("a=user;b=k=v&c=", "b", value));
    EXPECT_EQ(value, "k=v");
    EXPECT_TRUE(CStrUtil::GetAttr("a=user;b=k=v&c=", "c", value));
    EXPECT_EQ(value, "");
    value = "untouched";
    EXPECT_FALSE(CStrUtil::GetAttr("ab=1", "a", value));
    EXPECT_EQ(value, "untouched");
}

TEST(StrUtil, TrimNumberString)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"12.500", "12.5"}, {"3.000", "3"}, {"100", "100"}, {"0.05", "0.05"},
                 {"-7.10", "-7.1"},  {"1.50%", "1.5%"}, {"", ""}};
    for (const auto& c : cases) {
        CString text = c.in;
        EXPECT_EQ(CStrUtil::TrimNumberString(text), c.out) << c.in;
    }
}

TEST(StrUtil, ResourceStringsComeFromTheInstalledLoader)
{
    CString::SetStringLoader(nullptr);
    EXPECT_EQ(CStrUtil::LoadResourceString(37148), "");
    CString::SetStringLoader([](UINT id, CString& out) -> BOOL {
        if (id != 37148)
            return FALSE;
        out = "限價";
        return TRUE;
    });
    EXPECT_EQ(CStrUtil::LoadResourceString(37148), "限價");
    EXPECT_EQ(CStrUtil::LoadResourceString(1), "");
    CString::SetStringLoader(nullptr);
}

TEST(UIntArray2, TextFormSurvivesTheTradeBarCutAndJoin)
{
    CUIntArray2 colours;
    colours.Add(16777215);
    colours.Add(0);
    colours.Add(255);
    // The trade bar writes "bar size, " + the list, later splits it at ",",
    // drops the bar size and the first item, and joins the rest again.
    CString stored = "20, " + colours.ToString();
    CStringArray2 parts;
    int start = 0;
    for (int comma; (comma = stored.Find(',', start)) >= 0; start = comma + 1)
        parts.Add(stored.Mid(start, comma - start));
    parts.Add(stored.Mid(start));
    parts.RemoveAt(0, 2);
    CUIntArray2 back;
    ASSERT_TRUE(back.FromString(parts.ToString()));
    ASSERT_EQ(back.GetSize(), 3);
    EXPECT_EQ(back[0], 16777215u);
    EXPECT_EQ(back[2], 255u);
}

TEST(UIntArray2, MalformedTextGivesAnEmptyArray)
{
    const char* bad[] = {"3,1,2", "x,1", "2,1,-1", "2,1,abc"};
    for (const char* text : bad) {
        CUIntArray2 values;
        values.Add(9);
        EXPECT_FALSE(values.FromString(text)) << text;
        EXPECT_EQ(values.GetSize(), 0) << text;
    }
    CUIntArray2 values;
    EXPECT_TRUE(values.FromString(""));
    EXPECT_TRUE(values.FromString("1,5,6"));
    EXPECT_EQ(values.GetSize(), 1);
}
