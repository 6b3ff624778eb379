/*
 * Checks the settings object behind a K chart pane: default indicator parameters, their repair,
 * the XML form and the switching of chart areas. A CKChartModeData holds a main block and numbered
 * sub blocks for each frequency; the tests take pointers to these blocks, change them and read the
 * effect through the same object. SaveToXml and LoadFromXml carry a whole object through one
 * element, with the document version deciding how missing blocks are filled. The last test works
 * on a file and the shared default pane item instead of a local object.
 */
#include "charts/settings/KChartModeData.h"

#include "base/AppPaths.h"
#include "base/SysParam.h"
#include "outside/muUtil/XmlAttrSet.h"
#include "outside/muUtil/XmlDoc.h"
#include "panes/ModeDataClassTable.h"
#include "panes/PaneItem.h"
#include "platform/core/PathMap.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Index 1 is the indicator itself; index 0, its group, stays as constructed.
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

// EXPECT is used because the fatal ASSERT forms need a function returning void. The base part is
// written before the derived one, and the text is copied into strXml before the attribute set is
// released.
std::string SaveToXml(CKChartModeData& data, int nVersion = 109)
{
    CXmlDoc out;
    EXPECT_TRUE(out.LoadString("<Mode Index=\"10\"/>"));
    IAttrSet* pOut = CXmlAttrSet::Create(out.GetRoot(), TRUE);
    EXPECT_TRUE(data.SaveBase(pOut, nVersion) && data.Save(pOut, nVersion));
    std::string strXml(CXmlAttrSet::RawXmlOf(pOut));
    pOut->Release();
    return strXml;
}

// Load runs only if LoadBase succeeds, and the attribute set is released either way. The result is
// returned rather than expected here, so that tests can also ask for a failing load.
BOOL LoadFromXml(CKChartModeData& data, const std::string& strXml, int nVersion = 109)
{
    CXmlDoc in;
    EXPECT_TRUE(in.LoadString(strXml.c_str()));
    IAttrSet* pIn = CXmlAttrSet::Create(in.GetRoot(), FALSE);
    const BOOL bLoaded = data.LoadBase(pIn, nVersion) && data.Load(pIn, nVersion);
    pIn->Release();
    return bLoaded;
}

// The attributes every save writes whatever the values.
const char* const kPlain = "ShowTitle=\"1\" LockSymbol=\"0\" Freq=\"8\" ShowGrid=\"1\" LineWidth=\"1\" "
                           "SymbolRotate=\"0\" SymbolCycleTime=\"5\" ShowSymbolID=\"1\" ShowHighLowPrice=\"0\" "
                           "FixedShowInspectWnd=\"0\" ShowPan=\"1,1,1,1\"";

} // namespace

// The indicators whose defaults depend on the bar frequency; the parameters
// left open are 2.
TEST(KChartModeDataTest, SubChartDefaultsByFrequency)
{
    // Frequencies 0 and 1 get the same 9 for 1002 as the daily 8, and 18, which has no blocks of
    // its own, still gets 12, 26, 9 for 1004. Id 999 ends with nothing but the 2s.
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
        // A text is put in first so that the check below shows it being cleared, even for id 999.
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
    // The 0 in third place tells the table's row from the defaults by frequency, where an open
    // parameter is 2.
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
    // Brings the blocks of this frequency into the map keyed by indicator: slot 1 under 1004, the
    // averages under 3001, BBand under 3009. It has to follow the edits, since the lookups below
    // read the map and not the blocks.
    data.SyncIndicatorInfo(8);

    int p0 = -1, p1 = -1, p2 = -1, nOption = -1;
    CString strText;
    ASSERT_TRUE(data.GetIndicatorInfoMap().Lookup(1004, &p0, &p1, &p2, &strText, &nOption));
    EXPECT_EQ(nOption, 1);
    ASSERT_TRUE(data.GetIndicatorInfoMap().Lookup(3001, &p0, &p1, &p2, &strText, &nOption));
    EXPECT_EQ(p0, 7);
    ASSERT_TRUE(data.GetIndicatorInfoMap().Lookup(3009, &p0, &p1, &p2, &strText, &nOption));
    EXPECT_EQ(p0, 26);
    // Not set in this test: 200 is the block's own band width, kept in hundredths of a deviation.
    EXPECT_EQ(p1, 200);

    // Another slot switched to MACD starts from the remembered parameters.
    SubChartParam* pOther = data.LookupSubChartParam(8, 2);
    ASSERT_NE(pOther, nullptr);
    // The id must be in place first, because ApplyIndicatorDefaults has only the block to tell it
    // the indicator. The plain daily defaults would be 12, 26, 9.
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
    // No ids are set in this test: 14 is found under 1001 because slot 3 of frequency 9 starts out
    // with that indicator.
    ASSERT_TRUE(data.GetIndicatorInfoMap().Lookup(1001, &p0, &p1, &p2, &strText, &nOption));
    EXPECT_EQ(p0, 14);
}

TEST(KChartModeDataTest, BlocksOnlyForFrequenciesInUseAndSlotsZeroToFive)
{
    // Frequencies 0 and 18 lie just outside those with blocks, and slots -1 and 6 just outside 0
    // to 5. The answer is null, which callers of the Lookup functions have to check.
    CKChartModeData data;
    EXPECT_EQ(data.LookupMainChartParam(0), nullptr);
    EXPECT_EQ(data.LookupMainChartParam(18), nullptr);
    EXPECT_EQ(data.LookupSubChartParam(8, 6), nullptr);
    EXPECT_EQ(data.LookupSubChartParam(8, -1), nullptr);
    ASSERT_NE(data.LookupSubChartParam(8, 5), nullptr);
    MainChartParam* pMain = data.GetMainChartParam(8);
    ASSERT_NE(pMain, nullptr);
    // A fresh daily block equals a plain MainChartParam with the averages of frequency 8 applied.
    // Asking again returns the same pointer, not a new block.
    MainChartParam daily;
    ApplyMADefaults(8, &daily);
    EXPECT_EQ(*pMain, daily);
    EXPECT_EQ(data.GetMainChartParam(8), pMain);
}


// A pane element as a page keeps it, byte for byte through load and save.
TEST(KChartModeDataTest, PaneElementRoundTripsByteForByte)
{
    GetSysParam()->SetFonts("", "");
    // Element names count frequencies from 0, so Freq 4 is stored in Main3 and Sub3. Attribute
    // order and omitted attributes count too, because the result is compared as text.
    const std::string golden =
        "<Mode Index=\"10\" Init=\"1\" ShowTitle=\"0\" FontSize=\"14\" TextFontFace=\"Arial\" "
        "DigitFontFace=\"Arial\" SymbolID=\"2330.TW\" WatchListID=\"1:Mine\" StatusIdx=\"5\" LockSymbol=\"1\" "
        "Freq=\"4\" ShowGrid=\"0\" LineWidth=\"2\" SymbolRotate=\"1\" SymbolCycleTime=\"9\" ShowSymbolID=\"0\" "
        "ShowHighLowPrice=\"1\" FixedShowInspectWnd=\"1\" ShowPan=\"1,0,1,1\" UseUserList=\"1\" "
        "UserDualSymbol=\"1\" SyncTradeBar=\"1\">"
        "<Main3 Type=\"2\" bMA=\"1,0,1,1,0,1\" bBBand=\"1\" BBand=\"26,250,200,1\" Y=\"10\" Coord=\"2\" "
        "CompareSymbol=\"TSE.TW\"/>"
        "<Sub3 Index=\"0\" SubChart=\"0\"/><Sub3 Index=\"4\" SubChart=\"1\" ID=\"1000,1016\" nParam=\"9,28,42\" "
        "Param=\"x\" Y=\"5\" LabelShowType=\"2\"/></Mode>";
    CKChartModeData data;
    ASSERT_TRUE(LoadFromXml(data, golden));
    EXPECT_EQ(data.GetLoadedFlag(), 1);
    // Derived from StatusIdx 5, which is an index into a table of widths and not a width.
    EXPECT_EQ(data.GetBarWidth(), 12);
    EXPECT_EQ(SaveToXml(data), golden);

    CKChartModeData again;
    ASSERT_TRUE(LoadFromXml(again, SaveToXml(data)));
    EXPECT_EQ(SaveToXml(again), golden);
    EXPECT_EQ(GetModeDataClass(10), RUNTIME_CLASS(CKChartModeData));
}

TEST(KChartModeDataTest, OnlyBlocksThatDifferFromTheDefaultsAreWritten)
{
    CKChartModeData data;
    data.SetInitFlag(0);
    EXPECT_EQ(SaveToXml(data), std::string("<Mode Index=\"10\" Init=\"0\" ") + kPlain + "/>");
    // Changing one period writes the whole list of six, but no other attribute of the block. Daily
    // frequency 8 appears as Main7.
    data.GetMainChartParam(8)->SetMAPeriod(2, 21);
    EXPECT_EQ(SaveToXml(data), std::string("<Mode Index=\"10\" Init=\"0\" ") + kPlain +
                                   "><Main7 MA=\"5,10,21,60,120,240\"/></Mode>");
}

// A frequency's sub blocks are read only under its main block's element.
TEST(KChartModeDataTest, SubBlocksUnderADefaultMainBlockReadBack)
{
    CKChartModeData data;
    data.SetInitFlag(0);
    // The group 1000 comes from the slot and is written along with the new indicator. Main7 has no
    // differences of its own, yet it is written empty, since without it Sub7 would not be read
    // again.
    data.GetSubChartParam(8, 4)->SetIndicatorID(1, 1016);
    const std::string strXml = SaveToXml(data);
    EXPECT_EQ(strXml, std::string("<Mode Index=\"10\" Init=\"0\" ") + kPlain
            + "><Main7/><Sub7 Index=\"4\" ID=\"1000,1016\"/></Mode>");
    CKChartModeData again;
    ASSERT_TRUE(LoadFromXml(again, strXml));
    EXPECT_EQ(again.GetSubChartParam(8, 4)->GetIndicatorID(1), 1016);
    EXPECT_EQ(SaveToXml(again), strXml);
}

// Missing blocks of old documents take the document's own template; newer
// ones the fresh defaults of their frequency.
TEST(KChartModeDataTest, VersionDecidesWhatAMissingBlockBecomes)
{
    // Main and Sub without a number are the template. Frequency 6, which would be Main5, is
    // absent: version 108 fills it from the template with type 2 and averages 1 to 6, version 109
    // with type 1 and averages from 9 to 90.
    const std::string strXml = std::string("<Mode Index=\"10\" Init=\"0\" ") + kPlain +
                               "><Main Type=\"2\" MA=\"1,2,3,4,5,6\"/><Sub Index=\"0\" ID=\"1000,1001\"/>"
                               "<Main7 Type=\"0\"/></Mode>";
    struct Case {
        int nVersion;
        int nType;
        int nFirstMA;
        int nLastMA;
        int nSlot0ID;
    } cases[] = {{108, 2, 1, 6, 2001}, {109, 1, 9, 90, 2001}};
    for (const Case& c : cases) {
        CKChartModeData data;
        ASSERT_TRUE(LoadFromXml(data, strXml, c.nVersion));
        const MainChartParam* pMain = data.GetMainChartParam(6);
        EXPECT_EQ(pMain->GetChartType(), c.nType) << c.nVersion;
        EXPECT_EQ(pMain->GetMAPeriod(0), c.nFirstMA) << c.nVersion;
        EXPECT_EQ(pMain->GetMAPeriod(5), c.nLastMA) << c.nVersion;
        // Frequency 6's sub blocks are not touched by a missing main block.
        EXPECT_EQ(data.GetSubChartParam(6, 0)->GetIndicatorID(1), c.nSlot0ID) << c.nVersion;
        // Main7 is present with Type 0, so both versions keep what it says.
        EXPECT_EQ(data.GetMainChartParam(8)->GetChartType(), 0) << c.nVersion;
    }
    // Daily blocks present: a missing sub block of an old document is the
    // template's, of a newer one the defaults.
    CKChartModeData oldData;
    // Main7 is there but no Sub7 for slot 0. Version 108 takes 1001 from the template's Sub,
    // version 109 the default 2001.
    ASSERT_TRUE(LoadFromXml(oldData, strXml, 108));
    EXPECT_EQ(oldData.GetSubChartParam(8, 0)->GetIndicatorID(1), 1001);
    CKChartModeData newData;
    ASSERT_TRUE(LoadFromXml(newData, strXml, 109));
    EXPECT_EQ(newData.GetSubChartParam(8, 0)->GetIndicatorID(1), 2001);
}

TEST(KChartModeDataTest, LoadFallsBackAndFailsOnUnreadableValues)
{
    CKChartModeData data;
    // Freq 1 is a readable number, but loading turns it into 2. Absent attributes take defaults:
    // font size 0, no symbol, width index 3.
    ASSERT_TRUE(LoadFromXml(data, "<Mode Index=\"10\" Init=\"0\" ShowTitle=\"1\" LockSymbol=\"0\" Freq=\"1\"/>"));
    EXPECT_EQ(data.GetFreq(), 2);
    EXPECT_EQ(data.GetFontSize(), 0);
    EXPECT_TRUE(data.GetSymbol().IsEmpty());
    EXPECT_EQ(data.GetStatusIdx(), 3);
    // As the shipped pages keep it.
    CKChartModeData shipped;
    ASSERT_TRUE(LoadFromXml(shipped, "<Mode Index=\"10\" Init=\"1\"/>"));
    EXPECT_EQ(shipped.GetFreq(), 8);
    EXPECT_EQ(shipped.GetShowTitle(), 1);
    // Text where a number belongs fails the whole load and leaves the loaded flag at 0, unlike
    // Freq 1 above, which is replaced and loads.
    CKChartModeData unreadable;
    EXPECT_FALSE(LoadFromXml(unreadable, "<Mode Index=\"10\" ShowTitle=\"1\" LockSymbol=\"0\" Freq=\"day\"/>"));
    EXPECT_EQ(unreadable.GetLoadedFlag(), 0);
}

TEST(KChartModeDataTest, ParameterStringsSetSymbolAndList)
{
    // Before the semicolon stand the symbol, a bar and the list. A list without number and colon,
    // such as plain, ends as 0:. A locked symbol stays while the list still changes. In the last
    // row nothing precedes the semicolon, and the text after it is not taken for a symbol.
    struct Case {
        const char* pszParam;
        int bLocked;
        const char* pszSymbol;
        const char* pszList;
    } cases[] = {
        {"2317.TW", 0, "2317.TW", "0:"},
        {"2317.TW|1:Mine,x;M_2", 0, "2317.TW", "1:Mine,x"},
        {"2317.TW|1:Mine,x", 1, "2330.TW", "1:Mine,x"},
        {"1101.TW|plain", 0, "1101.TW", "0:"},
        {";2317.TW", 0, "2330.TW", "0:"},
    };
    for (const Case& c : cases) {
        CKChartModeData data;
        // The starting symbol goes in before the lock, so a row that leaves it alone reads
        // 2330.TW.
        data.CheckSymbol("2330.TW", TRUE, FALSE);
        data.SetLockSymbol(c.bLocked);
        data.SetParam(c.pszParam, TRUE);
        EXPECT_EQ(std::string(data.GetSymbol()), c.pszSymbol) << c.pszParam;
        EXPECT_EQ(std::string(data.GetListID(0)->GetString()), c.pszList) << c.pszParam;
    }
}

TEST(KChartModeDataTest, OptionItemsSetTheDailyAreas)
{
    CKChartModeData data;
    // Items are split at commas, and an empty one does not stop the rest. M takes chart type and
    // coordinate: 9 and 5 are not accepted and both read 1, while M_2_2 further down is taken as
    // given. S takes slot, indicator, parameters and a text, so S1_1004_12_26_9 shows slot 1 with
    // 12, 26, 9.
    data.SetParamOption("M_9_5,S1_1004_12_26_9,,S3_2002_4_5_6_2330.TW,S4_1005,N,X");
    const MainChartParam* pMain = data.GetMainChartParam(8);
    EXPECT_EQ(pMain->GetChartType(), 1);
    EXPECT_EQ(pMain->GetCoord(), 1);
    // The group follows the indicator: 1004 belongs to 1000, 2002 to 2000. S4_1005 names no
    // parameters and gets zeros rather than defaults. Slots 0 and 2 are not named in the string
    // and read as hidden, with daily default parameters.
    struct Slot {
        int nSlot;
        BOOL bShown;
        int nGroup, nID, p0, p1, p2;
        const char* pszText;
    } slots[] = {
        {0, FALSE, 2000, 2001, 5, 10, 2, ""},   {1, TRUE, 1000, 1004, 12, 26, 9, ""},
        {2, FALSE, 1000, 1002, 9, 2, 2, ""},    {3, TRUE, 2000, 2002, 4, 5, 6, "2330.TW"},
        {4, TRUE, 1000, 1005, 0, 0, 0, "2330.TW"},
    };
    for (const Slot& s : slots) {
        const SubChartParam* pSub = data.GetSubChartParam(8, s.nSlot);
        EXPECT_EQ(pSub->IsShown(), s.bShown) << s.nSlot;
        EXPECT_EQ(pSub->GetIndicatorID(0), s.nGroup) << s.nSlot;
        EXPECT_EQ(pSub->GetIndicatorID(1), s.nID) << s.nSlot;
        ExpectParams(*pSub, s.p0, s.p1, s.p2, "option slot");
        EXPECT_EQ(std::string(pSub->GetParam()), s.pszText) << s.nSlot;
    }
    EXPECT_TRUE(data.IsExtraSubChartShown(8));
    CKChartModeData typed;
    typed.SetParamOption("M_2_2");
    EXPECT_EQ(typed.GetMainChartParam(8)->GetChartType(), 2);
    EXPECT_EQ(typed.GetMainChartParam(8)->GetCoord(), 2);
}

TEST(KChartModeDataTest, ValidationRepairsParametersAndTheExchange)
{
    CKChartModeData data;
    data.CheckSymbol("2330.TE", TRUE, FALSE);
    SubChartParam* pSub = data.GetSubChartParam(8, 1);
    pSub->SetNParam(0, 5);
    // One negative parameter condemns the whole set: the acceptable 5 is replaced along with the
    // -1, by the daily 12, 26, 9.
    pSub->SetNParam(1, -1);
    data.Validate();
    ExpectParams(*pSub, 12, 26, 9, "repaired MACD");
    EXPECT_EQ(std::string(data.GetSymbol()), "2330.TW");
}

TEST(KChartModeDataTest, BarWidthStepsStopAtTheTableEnds)
{
    CKChartModeData data;
    EXPECT_EQ(data.GetBarWidth(), 8);
    // The stepping happens in the condition, and the loop ends only because the call returns FALSE
    // at the last entry. It runs from index 3, width 8, to index 20, width 54.
    while (data.IncreaseBarWidth()) {
    }
    EXPECT_EQ(data.GetStatusIdx(), 20);
    EXPECT_EQ(data.GetBarWidth(), 54);
    EXPECT_FALSE(data.IncreaseBarWidth());
    while (data.DecreaseBarWidth()) {
    }
    EXPECT_EQ(data.GetBarWidth(), 3);
    EXPECT_TRUE(data.ResetBarWidth());
    EXPECT_EQ(data.GetBarWidth(), 8);
}

TEST(KChartModeDataTest, ChartTypesAndAreas)
{
    CKChartModeData data;
    // Type 7 is not accepted and leaves the 1 in place, whereas 5 reaches the other frequencies
    // too, as 17 shows.
    data.SetChartTypeAll(7);
    EXPECT_EQ(data.GetChartTypeOf(8), 1);
    data.SetChartTypeAll(5);
    EXPECT_EQ(data.GetChartTypeOf(17), 5);
    EXPECT_EQ(data.GetChartAreaCount(), 3);
    for (int nSlot = 0; nSlot < 5; ++nSlot)
        data.GetSubChartParam(8, nSlot)->SetShown(FALSE);
    // Slot 5 does not count as an ordinary sub-chart, so showing it alone does not keep the prices
    // hidden under type 5. It does count as an area: the 2 below are the prices and slot 5.
    data.GetSubChartParam(8, 5)->SetShown(TRUE);
    // No ordinary sub-chart: the prices come back.
    EXPECT_EQ(data.GetChartTypeOf(8), 1);
    EXPECT_EQ(data.GetChartAreaCount(), 2);
    // Frequency 0 has no block to ask, so the answer is 1.
    EXPECT_EQ(data.GetChartTypeOf(0), 1);

    // Values out of range do not stick: area 7 becomes 0, index 4 is past the four ShowPan entries
    // and reads 0, and coordinate 3 leaves the 1 as it was.
    data.SetSelectedArea(7);
    EXPECT_EQ(data.GetSelectedArea(), 0);
    EXPECT_EQ(data.GetShowPan(4), 0);
    EXPECT_EQ(data.GetCurrentCoord(), 1);
    data.SetCoordAll(3);
    EXPECT_EQ(data.GetCurrentCoord(), 1);
}

TEST(KChartModeDataTest, MaximizingHidesEveryOtherArea)
{
    CKChartModeData data;
    // The second argument picks the price area and the third a sub-chart slot, with -1 for the one
    // not meant. Naming both, as here, maximizes nothing.
    data.MaximizeChartArea(8, 0, 1);
    EXPECT_FALSE(data.IsChartAreaMaximized(8));
    data.MaximizeChartArea(8, 0, -1);
    EXPECT_TRUE(data.IsChartAreaMaximized(8));
    for (int nSlot = 0; nSlot < 6; ++nSlot)
        EXPECT_FALSE(data.IsSubChartShown(8, nSlot)) << nSlot;
    EXPECT_EQ(data.GetMainChartParam(8)->GetChartType(), 1);
    data.RestoreChartAreas(8);
    EXPECT_FALSE(data.IsChartAreaMaximized(8));
    // Maximizing a sub-chart hides the prices by giving the main block chart type 5, so the type
    // also serves as the visibility of the main area.
    data.MaximizeChartArea(8, -1, 1);
    EXPECT_EQ(data.GetMainChartParam(8)->GetChartType(), 5);
    EXPECT_TRUE(data.IsSubChartShown(8, 1));
    EXPECT_FALSE(data.IsSubChartShown(8, 0));
}

TEST(KChartModeDataTest, SharedParametersLiveInEveryFrequency)
{
    CKChartModeData data;
    // Index 3 is refused and index 1 accepted. An accepted value goes into the blocks of the
    // frequencies, which is why frequency 17 reads 70 below.
    EXPECT_FALSE(data.SetOXParamAll(3, 1));
    EXPECT_TRUE(data.SetOXParamAll(1, 70));
    EXPECT_TRUE(data.SetTLBLineCountAll(4));
    int nValue = 0;
    EXPECT_TRUE(data.GetOXParam(1, &nValue));
    EXPECT_EQ(nValue, 70);
    EXPECT_FALSE(data.GetOXParam(-1, &nValue));
    EXPECT_TRUE(data.GetTLBLineCount(&nValue));
    EXPECT_EQ(nValue, 4);
    EXPECT_EQ(data.GetMainChartParam(17)->GetOXParam(1), 70);

    // Without a hub the first symbol of list 1 is the index.
    EXPECT_TRUE(data.SyncCompareSymbol());
    // 1 to 17 covers the frequencies that have blocks, not just the current one.
    for (int nFreq = 1; nFreq <= 17; ++nFreq)
        EXPECT_EQ(std::string(data.GetMainChartParam(nFreq)->GetCompareSymbol()), "TSE.TW") << nFreq;
    CString strCompare;
    EXPECT_TRUE(data.GetCurrentCompareSymbol(strCompare));
    // Copies start without the user's compare symbol mark; assignment keeps
    // its own.
    data.SetUserDualSymbol(1);
    // The parameter blocks do come along, as the 70 shows, while the mark is reset to 0.
    CKChartModeData copy(data);
    EXPECT_EQ(copy.GetUserDualSymbol(), 0);
    EXPECT_EQ(copy.GetMainChartParam(8)->GetOXParam(1), 70);
    CKChartModeData assigned;
    assigned.SetUserDualSymbol(1);
    assigned = CKChartModeData();
    EXPECT_EQ(assigned.GetUserDualSymbol(), 1);
    assigned.ClearNonUserSettings();
    EXPECT_TRUE(assigned.GetMainChartParam(1)->GetCompareSymbol().IsEmpty());
}

TEST(KChartModeDataTest, ParametersOfferedForASlot)
{
    CKChartModeData data;
    int p1 = 0, p2 = 0, p3 = 0, nLabel = -1;
    CString strText;
    EXPECT_FALSE(data.GetIndicatorParams(8, 6, 1004, &p1, &p2, &p3, strText, &nLabel));
    data.GetSubChartParam(8, 1)->SetNParam(0, 7);
    data.GetSubChartParam(8, 1)->SetLabelShowType(3);
    // Asked for the indicator the slot already holds, the call answers with the slot's own values,
    // 7 and label 3. Asked for another, it offers defaults with label 0: 6 from the shared table
    // for 1001. For 1004 at frequency 2 it gives 18, the default of that frequency.
    ASSERT_TRUE(data.GetIndicatorParams(8, 1, 1004, &p1, &p2, &p3, strText, &nLabel));
    EXPECT_EQ(p1, 7);
    EXPECT_EQ(nLabel, 3);
    ASSERT_TRUE(data.GetIndicatorParams(8, 0, 1001, &p1, &p2, &p3, strText, &nLabel));
    EXPECT_EQ(p1, 6);
    EXPECT_EQ(nLabel, 0);
    ASSERT_TRUE(data.GetIndicatorParams(2, 0, 1004, &p1, &p2, &p3, strText, &nLabel));
    EXPECT_EQ(p1, 18);
}

// def.xml is read at the version it was written at: its band widths stay as
// they are however often the default item is saved.
TEST(KChartModeDataTest, TheDefaultItemKeepsItsBandWidthsThroughEverySave)
{
    zultest::CTempFolder root;
    CAppPaths paths;
    paths.SetRootFolder(ZulWindowsPath(root.Path()));
    std::filesystem::create_directories(ZulNativePath(paths.GetDataFolder()));
    const std::string file = ZulNativePath(paths.GetDataFolder() + "\\def.xml");
    // A file of before the version was written: widths in whole deviations.
    std::ofstream(file) << "<Page><Param Rect=\"0,0,0,0\" Mode=\"10\" SyncID=\"-1\"/><Mode Index=\"10\" "
                           "Init=\"1\"><Main bBBand=\"1\" BBand=\"20,3,2,1\"/></Mode></Page>";
    std::string first;
    // Round 0 turns 3 and 2 into 300 and 200 and saves them with a version. Later rounds must
    // leave them alone: scaled once more, the 300 would read 30000.
    for (int nRound = 0; nRound < 4; ++nRound) {
        ASSERT_TRUE(paths.LoadDefaultPaneItem()) << nRound;
        // Fetched again in each round rather than kept across a load. The cast gives null if mode
        // 10 holds data of another class.
        auto* pData = dynamic_cast<CKChartModeData*>(GetDefaultPaneItem()->GetModeData(10));
        ASSERT_NE(pData, nullptr);
        const MainChartParam* pMain = pData->GetMainChartParam(8);
        ASSERT_NE(pMain, nullptr);
        EXPECT_EQ(pMain->GetBBandParam(1), 300) << nRound;
        EXPECT_EQ(pMain->GetBBandParam(2), 200) << nRound;
        ASSERT_TRUE(paths.SaveDefaultPaneItem());
        const std::string saved = zultest::ReadAll(file);
        if (nRound == 0)
            first = saved;
        // Comparing the whole file with the first save catches drift in anything written, not just
        // in the two widths.
        EXPECT_EQ(saved, first) << nRound;
    }
    EXPECT_NE(first.find("<Page Version=\"109\">"), std::string::npos) << first;
}
