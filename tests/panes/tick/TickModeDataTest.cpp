/*
 * Checks the settings of a pane's page as they are read from XML, corrected, changed by parameter
 * texts and symbols, copied and written back. Load and Save wrap a single element, so the tests
 * compare plain text. Symbol checks go through the global hub pointer, which each test fills with
 * a small hub that knows a few symbol types. Most tests first give an object a known state and
 * then look at what one call changed and what it left alone.
 */
#include "panes/tick/TickModeData.h"

#include "base/SysParam.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muUtil/XmlAttrSet.h"
#include "outside/muUtil/XmlDoc.h"
#include "quotedata/StockMgr.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A hub that knows its symbols' types and whose lists hold none.
class CTypedHub : public CStockMgr {
public:
    // Answers for field 110 only and leaves nValue alone when it returns FALSE. The texts with a
    // bar or comma in front are known too, because SetParam keeps such a mark as part of the
    // symbol.
    BOOL LookUpSymbolInt(int nField, CString strSymbol, CString, int& nValue) override
    {
        if (nField != 110)
            return FALSE;
        if (strSymbol == "2330.TW" || strSymbol == "2317.TW" || strSymbol == "|2317.TW" || strSymbol == ",2317.TW")
            nValue = 1;
        else if (strSymbol == "TXO.TF")
            nValue = 5;
        else if (strSymbol == "RANK.SH")
            nValue = 25;
        else
            return FALSE;
        return TRUE;
    }
    BOOL CheckSymbolList(CMUSymbolListMgr*, CListID*, int) override { return TRUE; }
    // Gives the same symbol for any list; it is the one a validated object without a symbol is
    // expected to hold.
    BOOL GetListFirstSymbol(CString& strSymbol, CListID*) override
    {
        strSymbol = "TSE.TW";
        return TRUE;
    }
    CMUSymbolListMgr* GetSymbolListMgr() override { return &m_lists; }

    CMUSymbolListMgr m_lists;
};

class TickModeDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GetSysParam()->SetFonts("", "");
        g_pStockMgr = &m_hub;
    }
    // Runs before the fixture's members are destroyed, so the global pointer never outlives the
    // hub it points to.
    void TearDown() override { g_pStockMgr = NULL; }

    // SaveBase must run before Save: attributes appear in the order they are written, and the
    // tests compare the whole text.
    static std::string Save(CTickModeData& data)
    {
        CXmlDoc out;
        EXPECT_TRUE(out.LoadString("<Mode Index=\"1\"/>"));
        IAttrSet* pOut = CXmlAttrSet::Create(out.GetRoot(), TRUE);
        EXPECT_TRUE(data.SaveBase(pOut, 109) && data.Save(pOut, 109));
        // The text is copied into a std::string before the attribute set is released.
        std::string text = static_cast<LPCTSTR>(CXmlAttrSet::RawXmlOf(pOut));
        pOut->Release();
        return text;
    }
    // Returns what the load itself answers, so a test can expect a failure; only a text that is
    // not valid XML fails here.
    static BOOL Load(const std::string& xml, CTickModeData& data)
    {
        CXmlDoc in;
        EXPECT_TRUE(in.LoadString(xml.c_str()));
        IAttrSet* pIn = CXmlAttrSet::Create(in.GetRoot(), FALSE);
        // Set before reading, as texts such as kRequired carry no Init. The flag matters later
        // too: with 0 a save leaves out the symbol and the list.
        data.SetInitFlag(1);
        const BOOL bLoaded = data.Load(pIn, 109);
        pIn->Release();
        return bLoaded;
    }
    static CString Symbol(CTickModeData& data)
    {
        CString strSymbol;
        data.GetSymbolID(&strSymbol);
        return strSymbol;
    }

    CTypedHub m_hub;
};

// The attributes a default object writes, in the order they are written.
const std::string kDefaultAttrs
    = "ShowTitle=\"1\" ShowGroupInfo=\"0\" LockSymbol=\"0\" Layout=\"4\" Subchart=\"3\" ShowTab=\"1\" "
      "TabAlignType=\"2\" Chart=\"1\" YScale=\"1\" Percent=\"5\" YScaleL=\"0\" YScaleU=\"0\" YLabel=\"1\" "
      "LineColor=\"1\" ShowBenchmark=\"1\" Volume=\"2\" VolumeScale=\"1\" ShowInd=\"1\" Ind=\"0\" PVHFreq=\"1\" "
      "BestBuySellQdtType=\"3\" PVHZoom=\"0\" FreqType=\"8\" OddTSSimulate=\"0\" Rotate=\"0\" CycleTime=\"5\" "
      "LineWidth=\"2\" SymbolCycleTime=\"5\" ShowSymbolID=\"1\" TickDerivedGridSortedCol=\"-1\" "
      "TickDerivedGridSortedState=\"0\" TickCompareGridSortedCol=\"-1\" TickCompareGridSortedState=\"0\" "
      "BAVertical=\"0\" BAShow=\"1\" ShowMOPrice=\"0\" OpenBAMarket=\"2\" StockSimBtnState=\"0\" "
      "OddPriceDif=\"0\" OddPrice=\"0\" ShowTickChartForOdd=\"1\" ShowHighLowPriceForOdd=\"0\" "
      "ChartCoordTypeForOdd=\"0\" ShowOddPriceDifForOdd=\"1\"";

// Only the attributes a load requires.
const std::string kRequired
    = "LockSymbol=\"0\" ShowTitle=\"1\" Layout=\"4\" Subchart=\"3\" ShowTab=\"1\" Chart=\"1\" YScale=\"1\" "
      "Percent=\"5\" YScaleL=\"0\" YScaleU=\"0\" YLabel=\"1\" LineColor=\"1\" ShowBenchmark=\"1\" Volume=\"2\" "
      "VolumeScale=\"1\" ShowInd=\"1\" Ind=\"0\"";

// Every attribute away from its default, in the order they are written.
const std::string kGolden
    = "<Mode Index=\"1\" Init=\"1\" FontSize=\"14\" TextFontFace=\"Tahoma\" DigitFontFace=\"Arial\" "
      "SymbolID=\"2330.TW\" WatchListID=\"6:TSE\" ShowTitle=\"0\" ShowGroupInfo=\"1\" LockSymbol=\"1\" "
      "Layout=\"5\" Subchart=\"18\" ShowTab=\"0\" TabAlignType=\"1\" Chart=\"3\" YScale=\"2\" Percent=\"7\" "
      "YScaleL=\"10\" YScaleU=\"20\" YLabel=\"2\" LineColor=\"2\" ShowBenchmark=\"0\" Volume=\"1\" "
      "VolumeScale=\"3\" ShowInd=\"0\" Ind=\"4\" PVHFreq=\"2\" BestBuySellQdtType=\"4\" PVHZoom=\"6\" "
      "FreqType=\"5\" OddTSSimulate=\"1\" Rotate=\"1\" CycleTime=\"30\" LineWidth=\"3\" RotatePaneID=\"3,5,6\" "
      "SelectRotatePaneID=\"5\" SymbolRotate=\"1\" SymbolCycleTime=\"40\" ShowSymbolID=\"0\" "
      "TickDerivedGridSortedCol=\"2\" TickDerivedGridSortedState=\"1\" TickCompareGridSortedCol=\"4\" "
      "TickCompareGridSortedState=\"2\" UseUserFont=\"1\" UseUserList=\"1\" UseUserSymbol=\"1\" "
      "UserSubMode=\"1\" BAVertical=\"1\" BAShow=\"0\" RankType=\"2\" ShowMOPrice=\"1\" ShowAlertPrice=\"1\" "
      "ShowAvgLine=\"0\" ShowPriceDiff=\"1\" HtmlSetting=\"a=1\" SyncTradeBar=\"1\" BAMarket=\"3\" "
      "NoUpDown=\"1\" TSEMarket=\"1\" SubMarket=\"3\" OpenBAMarket=\"1\" PreMarketSim=\"0\" "
      "StockSimBtnState=\"1\" HTType=\"2\" OddPriceDif=\"1\" OddPrice=\"1\" ShowTickChartForOdd=\"0\" "
      "ShowHighLowPriceForOdd=\"1\" ChartCoordTypeForOdd=\"1\" ShowOddPriceDifForOdd=\"0\"/>";

TEST_F(TickModeDataTest, AFullPageRoundTripsByteForByte)
{
    CTickModeData data;
    ASSERT_TRUE(Load(kGolden, data));
    // Comparing the text also fixes the order and spelling of the attributes, so a new or moved
    // attribute needs the same change in kGolden.
    EXPECT_EQ(Save(data), kGolden);
    int nCol = 0;
    int nState = 0;
    // Kind 19 must find the TickCompareGrid pair, 4 and 2, and not the TickDerivedGrid pair, 2 and
    // 1.
    data.GetGridSortState(&nCol, &nState, 19);
    EXPECT_EQ(nCol, 4);
    EXPECT_EQ(nState, 2);
    EXPECT_EQ(data.GetRankType(), 2);
    EXPECT_EQ(data.GetPVHZoom(), 6);
    EXPECT_EQ(data.GetFreq(), 5);
    EXPECT_EQ(data.GetHtmlSetting(), "a=1");
}

TEST_F(TickModeDataTest, ADefaultObjectWritesItsFixedAttributes)
{
    CTickModeData data;
    data.SetInitFlag(1);
    // Optional attributes such as FontSize or RotatePaneID are left out at their defaults. The
    // symbol and the list are written even when empty, the list as type 0 with no name.
    EXPECT_EQ(Save(data), "<Mode Index=\"1\" Init=\"1\" SymbolID=\"\" WatchListID=\"0:\" " + kDefaultAttrs + "/>");
    data.SetInitFlag(0);
    EXPECT_EQ(Save(data), "<Mode Index=\"1\" Init=\"0\" " + kDefaultAttrs + "/>");
}

TEST_F(TickModeDataTest, ALoadStopsAtAMissingRequiredAttributeKeepingWhatItRead)
{
    CTickModeData data;
    // Neither the default 4 nor the 5 in the text, so reading 2 afterwards proves that the load
    // did not touch the layout.
    data.SetLayout(2);
    // ShowTitle is missing. The load has taken SymbolID and LockSymbol by then and stops, so
    // Layout and Subchart are not read although they are there. Nothing is rolled back: after
    // FALSE the object is partly changed.
    EXPECT_FALSE(Load("<Mode Index=\"1\" SymbolID=\"2317.TW\" LockSymbol=\"1\" Layout=\"5\" Subchart=\"7\"/>", data));
    EXPECT_EQ(Symbol(data), "2317.TW");
    EXPECT_TRUE(data.IsSymbolLocked());
    EXPECT_EQ(data.GetLayout(), 2);
    EXPECT_EQ(data.GetSubchart(), 3);
}

// The value a range-limited member reads back after loading or setting.
TEST_F(TickModeDataTest, RangeLimitedMembersCorrectOrIgnoreOutsideValues)
{
    // Each case loads the required attributes plus extra, calls set if there is one, and compares
    // what get returns. A PVHZoom of 7 reads back as 0 and a BestBuySellQdtType of 0 as 3, while
    // setting RankType to 3 leaves it at 1.
    struct Case {
        const char* pszWhat;
        std::string extra;
        std::function<void(CTickModeData&)> set;
        std::function<int(CTickModeData&)> get;
        int nExpected;
    } cases[] = {
        {"RankType absent", "", nullptr, [](CTickModeData& d) { return d.GetRankType(); }, 1},
        {"PVHZoom 7", " PVHZoom=\"7\"", nullptr, [](CTickModeData& d) { return d.GetPVHZoom(); }, 0},
        {"PVHFreq absent", "", nullptr, [](CTickModeData& d) { return d.GetPVHFreq(); }, 1},
        {"BestBuySellQdtType 0", " BestBuySellQdtType=\"0\"", nullptr,
            [](CTickModeData& d) { return d.GetBestBuySellQdtType(); }, 3},
        {"TabAlignType 3", "", [](CTickModeData& d) { d.SetTabAlignType(3); },
            [](CTickModeData& d) { return d.GetTabAlignType(); }, 2},
        {"RankType 3", "", [](CTickModeData& d) { d.SetRankType(3); },
            [](CTickModeData& d) { return d.GetRankType(); }, 1},
        {"ShowInd stored 1", "", nullptr, [](CTickModeData& d) { return d.GetShowInd(); }, 1},
        {"ShowInd set 0", "", [](CTickModeData& d) { d.SetShowInd(0); },
            [](CTickModeData& d) { return d.GetShowInd(); }, 0},
    };
    for (const Case& c : cases) {
        CTickModeData data;
        ASSERT_TRUE(Load("<Mode Index=\"1\" " + kRequired + c.extra + "/>", data)) << c.pszWhat;
        // An empty std::function throws when called, and the cases that only load have none.
        if (c.set)
            c.set(data);
        EXPECT_EQ(c.get(data), c.nExpected) << c.pszWhat;
    }
    CTickModeData zoomed;
    ASSERT_TRUE(Load("<Mode Index=\"1\" " + kRequired + " PVHZoom=\"7\"/>", zoomed));
    // Called for its effect. Once the getter has turned 7 into 0, the save must write 0 as well,
    // so the correction is kept in the object and not just returned.
    zoomed.GetPVHZoom();
    EXPECT_NE(Save(zoomed).find("PVHZoom=\"0\""), std::string::npos);
}

TEST_F(TickModeDataTest, AParameterTextAppliesItsListThenItsSymbol)
{
    // In 2317.TW|6:Watch,A;opt=1 the part before the semicolon counts: the bar parts the symbol
    // from the list, whose type is the 6. A bar or comma in first place parts nothing and stays in
    // the symbol, and an empty part before the semicolon changes nothing. The lock holds only when
    // bRespectLock is set too.
    struct Case {
        const char* pszParam;
        BOOL bRespectLock;
        BOOL bLocked;
        const char* pszSymbol;
        int nListType;
    } cases[] = {
        {"2317.TW|6:Watch,A;opt=1", FALSE, FALSE, "2317.TW", 6},
        {"2317.TW;opt", FALSE, FALSE, "2317.TW", 0},
        {"|2317.TW", FALSE, FALSE, "|2317.TW", 0},
        {",2317.TW", FALSE, FALSE, ",2317.TW", 0},
        {"2317.TW", TRUE, TRUE, "2330.TW", 0},
        {"2317.TW", FALSE, TRUE, "2317.TW", 0},
        {";2317.TW", FALSE, FALSE, "2330.TW", 0},
    };
    for (const Case& c : cases) {
        CTickModeData data;
        // A known symbol to start from, so a text that was refused shows up as 2330.TW.
        data.CheckSymbol("2330.TW", TRUE, FALSE);
        data.PutLockSymbol(c.bLocked);
        data.SetParam(c.pszParam, c.bRespectLock);
        EXPECT_EQ(Symbol(data), c.pszSymbol) << c.pszParam;
        EXPECT_EQ(data.GetListID(1)->GetType(), c.nListType) << c.pszParam;
    }
}

TEST_F(TickModeDataTest, ASymbolIsTakenByItsType)
{
    // The result and the storing are separate. RANK.SH, of type 25, is accepted but not kept, and
    // bNoStore asks without changing anything. Type 5, an unknown symbol and an empty one are
    // refused, and the old symbol stays.
    struct Case {
        const char* pszSymbol;
        BOOL bNoStore;
        BOOL bResult;
        const char* pszKept;
    } cases[] = {
        {"2317.TW", FALSE, TRUE, "2317.TW"},
        {"2317.TW", TRUE, TRUE, "2330.TW"},
        {"TXO.TF", FALSE, FALSE, "2330.TW"},
        {"RANK.SH", FALSE, TRUE, "2330.TW"},
        {"NONE.XX", FALSE, FALSE, "2330.TW"},
        {"", FALSE, FALSE, "2330.TW"},
    };
    for (const Case& c : cases) {
        CTickModeData data;
        data.CheckSymbol("2330.TW", TRUE, FALSE);
        EXPECT_EQ(data.CheckSymbol(c.pszSymbol, FALSE, c.bNoStore), c.bResult) << c.pszSymbol;
        EXPECT_EQ(Symbol(data), c.pszKept) << c.pszSymbol;
    }
}

TEST_F(TickModeDataTest, ValidationStopsForAWatchListOfType5)
{
    CTickModeData watched;
    CListID id;
    id.SetData(5, "W", 1);
    watched.SetListID(id);
    watched.SetFreqType(0);
    // With a list of type 5 the validation ends before it reaches the symbol and the frequency, so
    // even the frequency 0 stays.
    watched.Validate();
    EXPECT_EQ(Symbol(watched), "");
    EXPECT_EQ(watched.GetFreq(), 0);

    CTickModeData plain;
    plain.SetFreqType(0);
    // Without such a list the empty symbol is filled in and the frequency 0 becomes 8, the value a
    // default object has.
    plain.Validate();
    EXPECT_EQ(Symbol(plain), "TSE.TW");
    EXPECT_EQ(plain.GetFreq(), 8);
    // The hub does not know 2330.TE, but with TRUE as the second argument it is stored all the
    // same, and the next Validate turns the ending into TW.
    plain.CheckSymbol("2330.TE", TRUE, FALSE);
    plain.Validate();
    EXPECT_EQ(Symbol(plain), "2330.TW");
}

TEST_F(TickModeDataTest, GridSortStatesAndBenchmarkListsAnswerOnlyTheirKinds)
{
    CTickModeData data;
    data.SetGridSortState(3, 1, 18);
    // Kind 20 has no sort state, so this call is dropped, and asking for it leaves both outputs at
    // the 7 put in beforehand.
    data.SetGridSortState(5, 2, 20);
    int nCol = 7;
    int nState = 7;
    data.GetGridSortState(&nCol, &nState, 20);
    EXPECT_EQ(nCol, 7);
    EXPECT_EQ(nState, 7);
    data.GetGridSortState(&nCol, &nState, 18);
    EXPECT_EQ(nCol, 3);
    EXPECT_EQ(nState, 1);
    EXPECT_NE(data.GetBenchmarkList(0), data.GetBenchmarkList(1));
    EXPECT_EQ(data.GetBenchmarkList(2), nullptr);
    // Only 0 and 1 name a benchmark list; an index outside gives null on either side, so a caller
    // must check before use.
    EXPECT_EQ(data.GetBenchmarkList(-1), nullptr);
}

TEST_F(TickModeDataTest, AssignmentLeavesTheRunTimeStateAndSharesTheBenchmarks)
{
    CTickModeData source;
    source.SetLayoutOverride(1);
    source.SetUserSubMode(2);
    source.SetTableSwitch(TRUE);
    // Would put kind 46 right behind kind 1. The target still has 2 at that place, so the order is
    // not assigned.
    source.MoveKindAfter(46, 1);
    source.SetGridSortState(2, 1, 18);
    source.SetLayout(2);
    source.GetBenchmarkList(0)->Add("2317.TW", TRUE);
    CTickModeData target;
    // The target is built first, so this runs the assignment operator and not the copy
    // constructor.
    target = source;
    EXPECT_EQ(target.GetLayoutOverride(), 0);
    // With no override taken over, the current layout is the assigned one, 2.
    EXPECT_EQ(target.GetCurrentLayout(), 2);
    EXPECT_EQ(target.GetUserSubMode(), 0);
    EXPECT_FALSE(target.GetTableSwitch());
    EXPECT_EQ(target.GetKindOrder()[1], 2u);
    int nCol = 0;
    int nState = 0;
    target.GetGridSortState(&nCol, &nState, 18);
    EXPECT_EQ(nCol, 2);
    // Both objects hold the same list and not two equal ones, so a symbol added through one is
    // seen through the other.
    EXPECT_EQ(target.GetBenchmarkList(0), source.GetBenchmarkList(0));

    CTickModeData sheet;
    sheet.CopySettings(source);
    // CopySettings takes less than the assignment: the sort column is back at -1, the default,
    // although the source has 2.
    sheet.GetGridSortState(&nCol, &nState, 18);
    EXPECT_EQ(nCol, -1);
}

TEST_F(TickModeDataTest, TheKindsAreOfferedInTheirOrder)
{
    CTickModeData data;
    std::vector<UINT> expected = {1, 2, 3, 4, 5, 21, 6, 30, 7, 31, 8, 22, 9, 10, 11, 12, 13, 14, 20, 15, 16, 17, 25,
                                  24, 23, 32, 33, 34, 35, 18, 19};
    // Kinds 30 to 35 already have their places above, so the rest are 26 to 29 and 36 to 46.
    // Together that is 46 kinds, each once; a new kind must be added here or the comparison fails.
    for (UINT nKind = 26; nKind <= 46; ++nKind) {
        if (nKind < 30 || nKind > 35)
            expected.push_back(nKind);
    }
    std::vector<UINT> order;
    for (INT_PTR i = 0; i < data.GetKindOrder().GetSize(); ++i)
        order.push_back(data.GetKindOrder()[i]);
    EXPECT_EQ(order, expected);
}

TEST_F(TickModeDataTest, UnfixedChoicesGoBackUnlessTheUserKeptThem)
{
    CTickModeData data;
    data.SetFontSize(16);
    data.CheckSymbol("2330.TW", TRUE, FALSE);
    CUIntArray kinds;
    kinds.Add(5);
    data.SetRotatePaneIDs(kinds);
    // The sub mode is set, but none of the user flags for font, list or symbol.
    data.SetUserSubMode(1);
    // Font and symbol go back to empty and the list gets type 1, not the 0 of a new object, while
    // the one rotate pane stays.
    data.InitIfNeeded();
    EXPECT_EQ(data.GetFontSize(), 0);
    EXPECT_EQ(Symbol(data), "");
    EXPECT_EQ(data.GetListID(1)->GetType(), 1);
    EXPECT_EQ(data.GetRotatePaneIDs()->GetSize(), 1);
}

} // namespace
