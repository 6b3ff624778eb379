#include "charts/settings/KChartModeData.h"

#include "app/util/SysParam.h"
#include "outside/muUtil/XmlAttrSet.h"
#include "outside/muUtil/XmlDoc.h"
#include "panes/ModeDataClassTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

SubChartParam BlockOf(int nID)
{
    SubChartParam block;
    block.SetIndicatorID(1, nID);
    return block;
}

void ExpectParams(const SubChartParam& block, int p0, int p1, int p2, const char* pszWhat)
{
    EXPECT_EQ(block.GetNParam(0), p0) << pszWhat;
    EXPECT_EQ(block.GetNParam(1), p1) << pszWhat;
    EXPECT_EQ(block.GetNParam(2), p2) << pszWhat;
}

} // namespace

// The indicators whose defaults depend on the bar frequency; the parameters
// left open are 2.
TEST(KChartModeDataTest, SubChartDefaultsByFrequency)
{
    struct Case {
        int nFreq;
        int nID;
        int p0, p1, p2;
    } cases[] = {
        {2, 1002, 90, 2, 2},   {3, 1002, 36, 2, 2},   {4, 1002, 48, 2, 2},   {5, 1002, 36, 2, 2},
        {14, 1002, 36, 2, 2},  {6, 1002, 18, 2, 2},   {7, 1002, 9, 2, 2},    {8, 1002, 9, 2, 2},
        {11, 1002, 9, 2, 2},   {9, 1002, 5, 2, 2},    {17, 1002, 5, 2, 2},   {1, 1002, 9, 2, 2},
        {0, 1002, 9, 2, 2},    {2, 1004, 18, 32, 12}, {6, 1004, 18, 32, 12}, {3, 1004, 12, 26, 9},
        {4, 1004, 8, 20, 12},  {5, 1004, 15, 19, 10}, {14, 1004, 15, 19, 10}, {9, 1004, 9, 18, 5},
        {12, 1004, 9, 18, 5},  {10, 1004, 4, 9, 3},   {16, 1004, 4, 9, 3},   {18, 1004, 12, 26, 9},
        {2, 2001, 40, 80, 2},  {3, 2001, 20, 60, 2},  {4, 2001, 45, 80, 2},  {5, 2001, 18, 72, 2},
        {6, 2001, 9, 36, 2},   {7, 2001, 5, 23, 2},   {8, 2001, 5, 10, 2},   {12, 2001, 4, 6, 2},
        {13, 2001, 2, 5, 2},   {1, 2001, 5, 10, 2},   {8, 1030, 9, 1, 2},    {8, 999, 2, 2, 2},
    };
    for (const Case& c : cases) {
        SubChartParam block = BlockOf(c.nID);
        block.SetParam("2330.TW");
        CKChartModeData::SetDefaultIndicatorParams(c.nFreq, &block);
        const std::string what = "id " + std::to_string(c.nID) + " frequency " + std::to_string(c.nFreq);
        ExpectParams(block, c.p0, c.p1, c.p2, what.c_str());
        EXPECT_TRUE(block.GetParam().IsEmpty());
    }
}

TEST(KChartModeDataTest, DefaultsComeFromTheSharedTableElseByFrequency)
{
    const CKChartModeData data;
    SubChartParam rsi = BlockOf(1001);
    data.ApplyIndicatorDefaults(8, &rsi);
    ExpectParams(rsi, 6, 12, 0, "the shared table's RSI");
    // The shared table has a row for MACD that is not used.
    SubChartParam macd = BlockOf(1004);
    data.ApplyIndicatorDefaults(2, &macd);
    ExpectParams(macd, 18, 32, 12, "MACD by frequency");
}

// What the user chose for an indicator is what it gets when a sub-chart
// switches back to it, whatever the defaults.
TEST(KChartModeDataTest, RememberedParametersWinOverDefaults)
{
    CKChartModeData data;
    SubChartParam* pSlot = data.LookupSubChartParam(8, 1);
    ASSERT_NE(pSlot, nullptr);
    pSlot->SetShown(TRUE);
    pSlot->SetIndicatorID(1, 1004);
    pSlot->SetNParam(0, 5);
    pSlot->SetNParam(1, 10);
    pSlot->SetNParam(2, 3);
    pSlot->SetLabelShowType(1);
    MainChartParam* pMain = data.LookupMainChartParam(8);
    ASSERT_NE(pMain, nullptr);
    pMain->SetMAPeriod(0, 7);
    pMain->SetBBandOn(TRUE);
    pMain->SetBBandParam(0, 26);
    data.SyncIndicatorInfo(8);

    int p0 = -1, p1 = -1, p2 = -1, nOption = -1;
    CString strText;
    ASSERT_TRUE(data.GetIndicatorInfoMap().Lookup(1004, &p0, &p1, &p2, &strText, &nOption));
    EXPECT_EQ(nOption, 1);
    ASSERT_TRUE(data.GetIndicatorInfoMap().Lookup(3001, &p0, &p1, &p2, &strText, &nOption));
    EXPECT_EQ(p0, 7);
    ASSERT_TRUE(data.GetIndicatorInfoMap().Lookup(3009, &p0, &p1, &p2, &strText, &nOption));
    EXPECT_EQ(p0, 26);
    EXPECT_EQ(p1, 200);

    // Another slot switched to MACD starts from the remembered parameters.
    SubChartParam* pOther = data.LookupSubChartParam(8, 2);
    ASSERT_NE(pOther, nullptr);
    pOther->SetIndicatorID(1, 1004);
    data.ApplyIndicatorDefaults(8, pOther);
    ExpectParams(*pOther, 5, 10, 3, "remembered MACD");
}

TEST(KChartModeDataTest, ShownSubChartWinsOverAHiddenOneOfTheSameIndicator)
{
    CKChartModeData data;
    SubChartParam* pShown = data.LookupSubChartParam(9, 3);
    SubChartParam* pHidden = data.LookupSubChartParam(9, 0);
    ASSERT_NE(pShown, nullptr);
    ASSERT_NE(pHidden, nullptr);
    pShown->SetShown(TRUE);
    pShown->SetNParam(0, 14);
    pHidden->SetNParam(0, 21);
    data.SyncIndicatorInfo(9);
    int p0 = -1, p1 = -1, p2 = -1, nOption = -1;
    CString strText;
    ASSERT_TRUE(data.GetIndicatorInfoMap().Lookup(1001, &p0, &p1, &p2, &strText, &nOption));
    EXPECT_EQ(p0, 14);
}

TEST(KChartModeDataTest, BlocksOnlyForFrequenciesInUseAndSlotsZeroToFive)
{
    CKChartModeData data;
    EXPECT_EQ(data.LookupMainChartParam(0), nullptr);
    EXPECT_EQ(data.LookupMainChartParam(18), nullptr);
    EXPECT_EQ(data.LookupSubChartParam(8, 6), nullptr);
    EXPECT_EQ(data.LookupSubChartParam(8, -1), nullptr);
    ASSERT_NE(data.LookupSubChartParam(8, 5), nullptr);
    MainChartParam* pMain = data.GetMainChartParam(8);
    ASSERT_NE(pMain, nullptr);
    EXPECT_EQ(*pMain, MainChartParam());
    EXPECT_EQ(data.GetMainChartParam(8), pMain);
}

// As a pane mode: the common block with the trade-bar switch and its own two
// switches are read, everything else is written back as it was.
TEST(KChartModeDataTest, SettingsRoundTripTheAttributesTheyDoNotReadYet)
{
    GetSysParam()->SetFonts("", "");
    const char* pszIn = "<Mode Index=\"10\" Init=\"1\" FontSize=\"14\" UserDualSymbol=\"1\" Freq=\"8\" SyncTradeBar=\"1\">"
                        "<Main MA=\"5,10\"/></Mode>";
    CXmlDoc in;
    ASSERT_TRUE(in.LoadString(pszIn));
    IAttrSet* pIn = CXmlAttrSet::Create(in.GetRoot(), FALSE);
    CKChartModeData data;
    data.SetInitFlag(1);
    ASSERT_TRUE(data.Load(pIn, 109));
    pIn->Release();
    EXPECT_EQ(data.GetMode(), 10);
    EXPECT_EQ(data.GetUserDualSymbol(), 1);
    EXPECT_EQ(data.GetSyncTradeBar(), 1);

    CKChartModeData copy;
    copy.CopyFrom(&data);
    CXmlDoc out;
    ASSERT_TRUE(out.LoadString("<Mode Index=\"10\"/>"));
    IAttrSet* pOut = CXmlAttrSet::Create(out.GetRoot(), TRUE);
    ASSERT_TRUE(copy.SaveBase(pOut, 109) && copy.Save(pOut, 109));
    EXPECT_EQ(std::string(CXmlAttrSet::RawXmlOf(pOut)),
        "<Mode Index=\"10\" Init=\"1\" FontSize=\"14\" SyncTradeBar=\"1\" UserDualSymbol=\"1\" Freq=\"8\">"
        "<Main MA=\"5,10\"/></Mode>");
    pOut->Release();
    EXPECT_EQ(GetModeDataClass(10), RUNTIME_CLASS(CKChartModeData));
}
