/*
 * Tests the bid/ask pane's settings: what they write to XML, what they read back, and how Validate
 * and the range checks treat values out of bounds. Objects are compared mostly through their saved
 * text, so a round trip covers the written attributes at one go. Loading does not repair values;
 * Validate is a separate call after it.
 */
#include "panes/level2/BidAskModeData.h"

#include "panes/ModeDataClassTable.h"
#include "panes/quote/BidAskPaneWnd.h"
#include "tests/panes/ModeXml.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<UINT> Values(const CUIntArray& ids)
{
    std::vector<UINT> values;
    for (INT_PTR i = 0; i < ids.GetSize(); ++i)
        values.push_back(ids[i]);
    return values;
}

} // namespace

TEST(BidAskModeData, ModeSevenNamesTheSettingsAndADefaultSaveWritesOnlyTheAlwaysWrittenAttributes)
{
    EXPECT_EQ(GetModeDataClass(7), RUNTIME_CLASS(CBidAskModeData));
    EXPECT_TRUE(RUNTIME_CLASS(CBidAskModeData_Unused)->IsDerivedFrom(RUNTIME_CLASS(CBidAskModeData)));
    CBidAskModeData data;
    EXPECT_EQ(data.GetMode(), 7);
    // The whole text is compared, so the order of the attributes counts as well as their values.
    EXPECT_EQ(SaveModeXml(data),
        "<Mode Init=\"0\" ID=\"TSE.TW\" Freq=\"105\" CycleTime=\"5\" DataMode=\"1\" DataType=\"0\" "
        "UpDownLimit=\"1\" ChartID=\"\" SelectChartID=\"\" ShowCol=\"1,1,1,1,1,1,1,1,1,1,1,1,1\" "
        "BidAskSet=\"0,0,0,0,0,0\"/>");
}

TEST(BidAskModeData, ShowTabZeroIsWrittenAndOneIsItsDefault)
{
    for (int nShowTab : {0, 1}) {
        CBidAskModeData data;
        data.SetShowTab(nShowTab);
        const std::string xml = SaveModeXml(data);
        EXPECT_EQ(xml.find("ShowTab=") != std::string::npos, nShowTab == 0) << xml;
        CBidAskModeData read;
        // Set to 7 first, so that a missing attribute has to bring the default 1 back and cannot
        // pass by leaving the old value.
        read.SetShowTab(7);
        ASSERT_TRUE(LoadModeXml(read, xml.c_str()));
        EXPECT_EQ(read.GetShowTab(), nShowTab);
    }
}

TEST(BidAskModeData, OldFrequenciesTranslateAndValidateKeepsOnlyKnownOnes)
{
    // Loading turns 1 into 101 and 5 into 105. 3 is loaded as it is, and only Validate replaces it
    // with 105.
    struct Case {
        const char* pszFreq;
        int nLoaded;
        int nValid;
    } cases[] = {{"1", 101, 101}, {"5", 105, 105}, {"3", 3, 105}, {"115", 115, 115}, {"200", 200, 200}};
    for (const Case& c : cases) {
        CBidAskModeData data;
        const std::string xml = std::string("<Mode Init=\"0\" ID=\"OTC.TW\" Freq=\"") + c.pszFreq + "\"/>";
        ASSERT_TRUE(LoadModeXml(data, xml.c_str()));
        EXPECT_EQ(data.GetChartFreq(), c.nLoaded) << c.pszFreq;
        data.Validate();
        EXPECT_EQ(data.GetChartFreq(), c.nValid) << c.pszFreq;
    }
    CBidAskModeData data;
    // Type 11 lies outside the ten chart types and falls back to 5.
    ASSERT_TRUE(LoadModeXml(data, "<Mode ID=\"TSE.TW\" Freq=\"105\" ShowChart=\"0\" ShowTable=\"0\" Type=\"11\"/>"));
    data.Validate();
    EXPECT_EQ(data.GetShowChart(), 0);
    EXPECT_EQ(data.GetShowTable(), 1) << "both parts off leave the table";
    EXPECT_EQ(data.GetChartType(), 5);
}

TEST(BidAskModeData, AMissingRequiredAttributeFailsTheLoadKeepingWhatCameBefore)
{
    CBidAskModeData data;
    data.SetID("OTC.TW");
    data.SetCycleTime(9);
    // The loader follows its own order, not that of the text: ShowTitle is taken before ID is
    // missed, while Freq and CycleTime, though present, are not reached. A failed load thus leaves
    // the object partly changed.
    EXPECT_FALSE(LoadModeXml(data, "<Mode ShowTitle=\"0\" Freq=\"101\" CycleTime=\"3\"/>"));
    EXPECT_EQ(data.GetShowTitle(), 0) << "read before the missing ID";
    EXPECT_EQ(data.GetID(), "OTC.TW");
    EXPECT_EQ(data.GetChartFreq(), 105);
    EXPECT_EQ(data.GetCycleTime(), 9);

    EXPECT_FALSE(LoadModeXml(data, "<Mode ID=\"TSE.TW\" ShowChart=\"0\" Type=\"2\"/>"));
    EXPECT_EQ(data.GetID(), "TSE.TW");
    EXPECT_EQ(data.GetShowChart(), 0);
    EXPECT_EQ(data.GetChartType(), 5) << "read after the missing Freq";
}

TEST(BidAskModeData, ListsColumnsAndKindBoxes)
{
    CBidAskModeData data;
    // With no lists set the ten charts are active. A chart list replaces them and keeps its order,
    // and a selection goes before that list.
    EXPECT_EQ(Values(data.GetActiveChartIDs()), (std::vector<UINT> {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    CUIntArray ids;
    ids.Add(3);
    ids.Add(1);
    data.SetChartIDs(ids);
    EXPECT_EQ(Values(data.GetActiveChartIDs()), (std::vector<UINT> {3, 1}));
    CUIntArray selected;
    selected.Add(1);
    data.SetSelectChartIDs(selected);
    EXPECT_EQ(Values(data.GetActiveChartIDs()), (std::vector<UINT> {1}));

    // Columns run from 0 to 12 and kind boxes from 0 to 5. Beyond that the getters answer 1 and 0,
    // and the setters change nothing.
    EXPECT_EQ(data.GetShowCol(13), 1);
    data.SetShowCol(13, 0);
    EXPECT_EQ(data.GetShowCol(13), 1);
    data.SetShowCol(12, 0);
    EXPECT_EQ(data.GetShowCol(12), 0);
    EXPECT_EQ(data.GetBidAskSet(6), 0);
    data.SetBidAskSet(6, 1);
    EXPECT_EQ(data.GetBidAskSet(6), 0);

    data.SetBidAskSet(0, 1);
    data.SetBidAskSet(5, 1);
    // Box n adds the n-th power of ten: boxes 0 and 5 give 1 + 100000. The pane turns the digits
    // back into kinds counted from 1, the highest first: 6, then 1.
    EXPECT_EQ(data.CalcDataTypeFromSet(), 100001);
    CBidAskPaneWnd pane;
    pane.SetDataTypes(data.CalcDataTypeFromSet());
    EXPECT_EQ(Values(pane.GetDataTypes()), (std::vector<UINT> {6, 1}));

    CBidAskModeData copy;
    copy.CopyFrom(&data);
    EXPECT_EQ(SaveModeXml(copy), SaveModeXml(data));
    // By now the lists, a hidden column and two boxes differ from the defaults, so the round trip
    // tests more than a fresh object would.
    CBidAskModeData read;
    ASSERT_TRUE(LoadModeXml(read, SaveModeXml(data).c_str()));
    EXPECT_EQ(SaveModeXml(read), SaveModeXml(data));
}
