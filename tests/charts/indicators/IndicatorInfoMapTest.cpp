/*
 * Exercises CIndicatorInfoMap, which answers an indicator id with three numbers, a text and an
 * option, either stored by SetAt or SetAt4 or taken from defaults. Ask wraps Lookup and returns
 * everything it wrote as one Answer. The default text of some ids comes from a source function set
 * on the class itself, so the test that installs one also removes it.
 */
#include "charts/indicators/IndicatorInfoMap.h"

#include <gtest/gtest.h>

namespace {

struct Answer {
    BOOL bFound;
    int p0, p1, p2;
    CString strText;
    int nOption;
};

// Outputs start as -7 and "unset", values no case expects from a hit, so a failed Lookup that
// touched an output would show.
Answer Ask(const CIndicatorInfoMap& map, UINT nID)
{
    Answer a = {FALSE, -7, -7, -7, CString("unset"), -7};
    a.bFound = map.Lookup(nID, &a.p0, &a.p1, &a.p2, &a.strText, &a.nOption);
    return a;
}

} // namespace

TEST(IndicatorInfoMapTest, EmptyMapAnswersFromTheDefaultTable)
{
    const CIndicatorInfoMap map;
    struct Case {
        UINT nID;
        BOOL bFound;
        int p0, p1, p2;
        const char* text;
    };
    // Ids without a default, such as 1004, must return FALSE and leave all outputs as Ask preset
    // them.
    const Case cases[] = {
        {1001, TRUE, 6, 12, 0, ""},      {3009, TRUE, 20, 200, 200, ""}, {3012, TRUE, 8, 22, 44, ""},
        {37, TRUE, 0, 0, 0, "TSE.TW"},   {107, TRUE, 10, 0, 0, ""},      {1004, FALSE, -7, -7, -7, "unset"},
        {1002, FALSE, -7, -7, -7, "unset"}, {2001, FALSE, -7, -7, -7, "unset"}, {999, FALSE, -7, -7, -7, "unset"},
    };
    for (const Case& c : cases) {
        Answer a = Ask(map, c.nID);
        EXPECT_EQ(a.bFound, c.bFound) << c.nID;
        EXPECT_EQ(a.p0, c.p0) << c.nID;
        EXPECT_EQ(a.p1, c.p1) << c.nID;
        EXPECT_EQ(a.p2, c.p2) << c.nID;
        EXPECT_STREQ(a.strText, c.text) << c.nID;
        EXPECT_EQ(a.nOption, c.bFound ? 0 : -7) << c.nID;
    }
}

TEST(IndicatorInfoMapTest, RemembersChangedParametersPerId)
{
    CIndicatorInfoMap map;
    map.SetAt(1004, 5, 10, 3, CString(), 1);
    // A Big5 text comes back byte for byte.
    const CString big5("\xA5\x78\xAA\xD1");
    // Lookup hands back three numbers, so 12 and 5 are checked below and the fourth value, 2, is
    // not.
    map.SetAt4(3008, 12, 4, 5, 2, big5, 0);
    map.SetAt(1001, 1, 2, 3, CString(), 0);
    // A second SetAt on the same id replaces numbers, text and option together.
    map.SetAt(1001, 7, 8, 9, CString("x"), 2);

    Answer a = Ask(map, 1004);
    EXPECT_TRUE(a.bFound);
    EXPECT_EQ(a.p0, 5);
    EXPECT_EQ(a.p1, 10);
    EXPECT_EQ(a.p2, 3);
    EXPECT_EQ(a.nOption, 1);
    a = Ask(map, 3008);
    EXPECT_EQ(a.p0, 12);
    EXPECT_EQ(a.p2, 5);
    EXPECT_EQ(a.strText, big5);
    a = Ask(map, 1001);
    EXPECT_EQ(a.p0, 7);
    EXPECT_STREQ(a.strText, "x");
    EXPECT_EQ(a.nOption, 2);

    // Copies are whole and independent.
    CIndicatorInfoMap copy(map);
    // Changing the source after the copy must leave 5 in the copy.
    map.SetAt(1004, 1, 1, 1, CString(), 0);
    EXPECT_EQ(Ask(copy, 1004).p0, 5);
    CIndicatorInfoMap assigned;
    assigned = copy;
    EXPECT_EQ(Ask(assigned, 3008).p0, 12);
    EXPECT_EQ(Ask(assigned, 1004).p0, 5);
}

// The information indicators take their default text from whoever knows the
// lists, each from its own list; without a source the text is empty.
TEST(IndicatorInfoMapTest, InformationIndicatorsAskTheSourceForTheirListsFirstCode)
{
    const CIndicatorInfoMap map;
    // The map exists before the source is set, so the source must be consulted at lookup time.
    // Returning the list number as text shows which list was asked for.
    CIndicatorInfoMap::SetFirstInfoCodeSource([](int nList) {
        CString strCode;
        strCode.Format("L%d", nList);
        return strCode;
    });
    const struct {
        UINT nID;
        const char* text;
    } cases[] = {{38, "L8"}, {39, "L10"}, {40, "L11"}, {46, "L24"}, {37, "TSE.TW"}, {1001, ""}};
    for (const auto& c : cases)
        EXPECT_STREQ(Ask(map, c.nID).strText, c.text) << c.nID;
    // Removing the source keeps it from reaching later tests; id 38 must still be found without
    // it.
    CIndicatorInfoMap::SetFirstInfoCodeSource(NULL);
    const Answer a = Ask(map, 38);
    EXPECT_TRUE(a.bFound);
    EXPECT_STREQ(a.strText, "");
}
