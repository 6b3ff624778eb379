#include "base/FieldJoiner.h"
#include "app/MucMgr.h"
#include "charts/tools/ToolRecord.h"

#include <gtest/gtest.h>

namespace {

CToolRecord Trend(double dValue)
{
    CToolRecord rec;
    rec.nToolID = 1;
    rec.strSubChart = "2";
    rec.nFrequency = 8;
    rec.anchors[0] = {1, 2, dValue, 7};
    rec.anchors[1] = {3, 4, 101.25, 8};
    rec.style = {2, 3, -1, 255};
    return rec;
}

CToolRecord Read(const CString& strEntry)
{
    CToolRecord rec;
    CMucMgr::ParseToolEntry(strEntry, &rec);
    return rec;
}

} // namespace

TEST(ToolDataText, EntryFieldsAreWrittenAsStoredAndReadBack)
{
    const CString strEntry = CMucMgr::FormatToolEntry(Trend(100.5));
    EXPECT_EQ(strEntry, "1:2:8:0:1#2#100.500000#7;3#4#101.250000#8;0#0#0.000000#0:-1:2#3#-1#255");
    EXPECT_EQ(Read(strEntry), Trend(100.5));

    CToolRecord comment;
    comment.nToolID = 19;
    comment.text.strText = "a:b|c?d#e;f[g]h";
    comment.text.crText = -1;
    EXPECT_EQ(Read(CMucMgr::FormatToolEntry(comment)), comment) << "separators inside the text survive";

    EXPECT_DOUBLE_EQ(Read(CMucMgr::FormatToolEntry(Trend(12.3456789))).anchors[0].dValue, 12.345679);
}

TEST(ToolDataText, ShortAndOddEntriesKeepTheDefaultsOfWhatIsMissing)
{
    const CToolRecord defaults;
    struct Case {
        const char* pszEntry;
        CToolAnchor first;
        CToolAnchor second;
        CToolLineStyle style;
    };
    const Case cases[] = {
        {"", defaults.anchors[0], defaults.anchors[1], defaults.style},
        {"1:2:8:0", defaults.anchors[0], defaults.anchors[1], defaults.style},
        {"1:2:8:0:5#6#9.5;0#0#0", {5, 6, 9.5, -1}, {0, 0, 0, 0}, defaults.style},
        {"1:2:8:0:5#0#9.5;7#0#0", {5, 0, 9.5, -1}, {7, 0, 0, 0}, defaults.style},
        {"1:2:8:0:5#6;7#8#1.5#2", defaults.anchors[0], {7, 8, 1.5, 2}, defaults.style},
        {"1:2:8:0:1#1#1#1#1;7#8#1.5#2", defaults.anchors[0], {7, 8, 1.5, 2}, defaults.style},
        {"1:2:8:0:;;;4#4#4#4:-1:2#3", defaults.anchors[0], defaults.anchors[1], {2, 3, -1, -1}},
    };
    for (const Case& c : cases) {
        const CToolRecord rec = Read(c.pszEntry);
        EXPECT_EQ(rec.anchors[0], c.first) << c.pszEntry;
        EXPECT_EQ(rec.anchors[1], c.second) << c.pszEntry;
        EXPECT_EQ(rec.style, c.style) << c.pszEntry;
    }
    CToolRecord comment = Read("19:2:8:0:0#0#0#0:-1:1?2");
    EXPECT_EQ(comment.text.nStyle, 1);
    EXPECT_EQ(comment.text.nAlign, 2);
    EXPECT_EQ(comment.text.nSize, defaults.text.nSize) << "a short comment group reads no further";
    CMucMgr::ParseToolEntry("1", NULL);
}

TEST(ToolDataText, RecordsOfOtherKeysStayInPlaceAroundAMerge)
{
    const CString strA = CMucMgr::FormatToolList({Trend(1)});
    const CString strB = CMucMgr::FormatToolList({Trend(2), CToolRecord()});
    EXPECT_EQ(CMucMgr::FormatToolList({}), "");
    EXPECT_EQ(CMucMgr::MergeToolData("A", "", ""), "") << "no record for nothing to store";

    CString strText = CMucMgr::MergeToolData("A", "", strA);
    strText = CMucMgr::MergeToolData("B", strText, strB);
    strText = CMucMgr::MergeToolData("C", strText, strA);
    EXPECT_EQ(strText, "[A]" + strA + "[B]" + strB + "[C]" + strA);
    EXPECT_EQ(CMucMgr::MergeToolData("B", strText, strA), "[A]" + strA + "[B]" + strA + "[C]" + strA);
    EXPECT_EQ(CMucMgr::MergeToolData("B", strText, ""), "[A]" + strA + "[C]" + strA);
    EXPECT_EQ(CMucMgr::MergeToolData("C", strText, ""), "[A]" + strA + "[B]" + strB);

    std::vector<CToolRecord> list(1);
    CMucMgr::ParseToolData("B", strText, list);
    ASSERT_EQ(list.size(), 3u) << "appended to what the list held";
    EXPECT_EQ(list[1], Trend(2));
    EXPECT_EQ(list[2], CToolRecord());
    CMucMgr::ParseToolData("D", strText, list);
    EXPECT_EQ(list.size(), 3u);
}

TEST(ToolDataText, NamesHoldingASeparatorAreNotStored)
{
    CToolRecord bad = Trend(1);
    bad.strSubChart = "1:2";
    EXPECT_EQ(CMucMgr::FormatToolEntry(bad), "");
    EXPECT_EQ(CMucMgr::FormatToolList({bad, Trend(1)}), CMucMgr::FormatToolEntry(Trend(1)));
    EXPECT_EQ(CMucMgr::MergeToolData("A]B", "[A]x", "y"), "[A]x");
}

TEST(ToolDataText, JoinerPutsTheGroupSeparatorAtEveryFourthItem)
{
    CFieldJoiner joiner(';', '#');
    for (int i = 0; i < 9; ++i)
        joiner.AddInt(i);
    EXPECT_EQ(joiner.GetText(), "0#1#2#3;4#5#6#7;8");
    joiner.Reset();
    joiner.AddString("");
    joiner.AddString("");
    EXPECT_EQ(joiner.GetText(), "#");
}
