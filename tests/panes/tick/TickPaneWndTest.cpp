/*
 * Tests a tick pane through its factory, its array of sub-windows and its stock key. Kinds count
 * from 1, in the factory and in the child ids, while GetChild takes a slot from 0, so kind 30 sits
 * in slot 29. A pane from Create has sub-window objects but no windows for them until
 * InitialUpdate; the tests that use Open start with the windows in place. A symbol lives in two
 * places, the pane's settings and its stock key, and the later tests check that a message brings
 * both to the same code.
 */
#include "panes/tick/TickPaneWnd.h"

#include "panes/PaneFrame.h"
#include "tests/panes/tick/TickPaneDesktop.h"

#include <set>
#include <string>

namespace {

// Entry i names the class of kind i + 1, so the order matters: the 30th name, CTickBestBuySellWnd,
// is kind 30. A table too short for TICK_KIND_COUNT would end in null entries.
const char* const kKindClasses[TICK_KIND_COUNT] = {"CTickChartWnd", "CTickQuoteWnd", "CTickTSWnd",
    "CTickPVHTableWnd", "CTickPVHChartWnd", "CTickRSInfoWnd", "CTickBATableWnd", "CTickKWnd", "CTickNewsWnd",
    "CTickInstWnd", "CTickMarginWnd", "CTickBAChartWnd", "CTickOpenBAWnd", "CTickIncomeWnd", "CTickMajorWnd",
    "CTickReportWnd", "CTickCalendarWnd", "CTickDerivedWnd", "CTickCompareWnd", "CTickFundWnd", "CTickPVHTableWnd1",
    "CTickBasicInfoWnd", "CBenefitsWnd", "CCapitalWnd", "CStockPriceWnd", "CBenchMarkWnd", "CF10QuickWatchWnd",
    "CTickDerivedOrdersWnd", "CTickHoldingStockWnd", "CTickBestBuySellWnd", "CTickOddQuoteWnd", "CValueAnysisWnd",
    "CProfitEstimateWnd", "CRatingAgencyWnd", "CChipAnysisWnd", "CTickDividendWnd", "CTickMatchStatisticsWnd",
    "CTickHTSTableWnd", "CTickHTCTableWnd", "CTickPreMarketSimWnd", "CPane1NetWnd", "CTickStockSimulate",
    "CHKMarketRuleWnd", "CHistTickChartWnd", "COddTickChart", "CTickTSOddWnd"};

// A pane whose factory cannot make one kind once asked to, or has no
// class for it.
class CFailingTickPane : public CTestTickPane {
public:
    CRuntimeClass* GetChildClass(int nIndex) override
    {
        // With no create function in it, CreateObject on this class returns NULL, so the pane gets
        // a class but no object. It is static because the caller keeps using the pointer after the
        // return.
        static CRuntimeClass s_unmakeable = {"CUnmakeableChild", 0, 0xFFFF, NULL, NULL};
        if (m_nClassless == nIndex)
            return NULL;
        return m_nMissing == nIndex ? &s_unmakeable : CTestTickPane::GetChildClass(nIndex);
    }
    // Both fields hold a kind, not a slot; 0 is no kind and so leaves the factory whole.
    int m_nMissing = 0;
    int m_nClassless = 0;
};

// The kinds whose sub-windows have windows.
std::set<int> KindsWithWindows(CTickPaneWnd* pPane)
{
    std::set<int> kinds;
    for (int i = 0; i < TICK_KIND_COUNT; ++i) {
        // A sub-window object without a window has a NULL handle and is left out. Slot i is
        // reported as kind i + 1.
        if (::IsWindow(pPane->GetChild(i)->GetSafeHwnd()))
            kinds.insert(i + 1);
    }
    return kinds;
}

class TickPaneWndTest : public CTickPaneDesktop {};

TEST_F(TickPaneWndTest, TheFactoryNamesEachKindsClassAndNothingElse)
{
    CTestTickPane pane;
    // The values just outside both ends of the range. The qualified call goes past overrides in
    // the test pane to the real factory.
    for (int nIndex : {-1, 0, TICK_KIND_COUNT + 1})
        EXPECT_EQ(pane.CTickPaneWnd::GetChildClass(nIndex), nullptr) << nIndex;
    for (int nKind = 1; nKind <= TICK_KIND_COUNT; ++nKind) {
        CRuntimeClass* pClass = pane.CTickPaneWnd::GetChildClass(nKind);
        ASSERT_NE(pClass, nullptr) << nKind;
        EXPECT_STREQ(pClass->m_lpszClassName, kKindClasses[nKind - 1]);
        EXPECT_EQ(CRuntimeClass::FromName(kKindClasses[nKind - 1]), pClass);
        // The caller owns the new object. A class that cannot create one gives NULL, which the
        // cast passes on, so that fails here too.
        CObject* pObject = pClass->CreateObject();
        EXPECT_NE(dynamic_cast<CTickChildWnd*>(pObject), nullptr) << nKind;
        delete pObject;
    }
}

TEST_F(TickPaneWndTest, OnlyTheLayoutsKindsGetWindowsAndOnlyOnceInitialised)
{
    CTestTickPane* pPane = Create("2330.TW", 4);
    ASSERT_NE(pPane, nullptr);
    EXPECT_TRUE(KindsWithWindows(pPane).empty());
    pPane->InitialUpdate();
    PumpUntilIdle();
    // GetLayoutChild gives a slot, so one is added to compare it with kinds.
    const int nFree = pPane->GetLayoutChild(2) + 1;
    EXPECT_EQ(KindsWithWindows(pPane), (std::set<int> {1, 2, nFree}));
    // The kind is the window's child id.
    EXPECT_EQ(pPane->GetChild(1)->GetDlgCtrlID(), 2);
    EXPECT_NE(pPane->GetStockKey(), nullptr);
}

TEST_F(TickPaneWndTest, AFailedRebuildKeepsTheSubWindowsInPlace)
{
    auto* pPane = Open<CFailingTickPane>("2330.TW", 4);
    ASSERT_NE(pPane, nullptr);
    CTickChildWnd* pChart = pPane->GetChild(0);
    // Kind 30 is far from the chart in slot 0: a rebuild that swapped slots one by one in order
    // would have replaced the chart before it failed.
    pPane->m_nMissing = 30;
    EXPECT_FALSE(pPane->CreateAllChildWnd());
    EXPECT_EQ(pPane->GetChild(0), pChart);
    EXPECT_TRUE(::IsWindow(pChart->GetSafeHwnd()));
    pPane->m_nMissing = 0;
    EXPECT_TRUE(pPane->CreateAllChildWnd());
    EXPECT_NE(pPane->GetChild(0), pChart);
    // A rebuild makes objects only, so the pane is back where Create leaves it, without
    // sub-windows on screen.
    EXPECT_TRUE(KindsWithWindows(pPane).empty());
    // A kind without a class is no failure: the pane keeps no sub-window of it.
    pPane->m_nClassless = 30;
    EXPECT_TRUE(pPane->CreateAllChildWnd());
    EXPECT_EQ(pPane->GetChild(29), nullptr);
    EXPECT_NE(pPane->GetChild(30), nullptr);
}

TEST_F(TickPaneWndTest, AGivenSymbolIsKeptAndAnEmptyOneWithAListOfCodesGetsNoKey)
{
    CTestTickPane* pPane = Create("2317.TW", 4);
    ASSERT_NE(pPane, nullptr);
    pPane->m_data.SetListID(CListID(5, "2330.TW,2454.TW"));
    pPane->InitialUpdate();
    CString strSymbol;
    pPane->m_data.GetSymbolID(&strSymbol);
    EXPECT_EQ(std::string(strSymbol), "2317.TW");

    // The settings still hold the list of codes, but the pane must not pick a symbol from it.
    pPane->m_data.CheckSymbol("", TRUE, FALSE);
    EXPECT_FALSE(pPane->InitTickPaneStockKey(FALSE));
    EXPECT_EQ(pPane->GetStockKey(), nullptr);
    pPane->m_data.GetSymbolID(&strSymbol);
    EXPECT_TRUE(strSymbol.IsEmpty());
}

TEST_F(TickPaneWndTest, ASymbolHandedToThePaneMovesItThere)
{
    CTestTickPane* pPane = Open("2330.TW", 4);
    ASSERT_NE(pPane, nullptr);
    const char szSymbol[] = "2317.TW";
    pPane->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(szSymbol), 0);
    CString strSymbol;
    pPane->m_data.GetSymbolID(&strSymbol);
    EXPECT_EQ(std::string(strSymbol), szSymbol);
    ASSERT_NE(pPane->GetStockKey(), nullptr);
    CString strID;
    pPane->GetStockKey()->GetID(strID, 0);
    EXPECT_EQ(std::string(strID), szSymbol);
    // The same symbol again changes nothing.
    const int nChanges = pPane->GetBoard()->m_nSymbolChanges;
    pPane->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(szSymbol), 0);
    EXPECT_EQ(pPane->GetBoard()->m_nSymbolChanges, nChanges);
}

TEST_F(TickPaneWndTest, ASymbolTheSettingsTookBeforeTheMessageStillMovesThePane)
{
    CTestTickPane* pPane = Open("2330.TW", 4);
    ASSERT_NE(pPane, nullptr);
    // As a pane frame does when the page hands its tab the symbol.
    pPane->m_data.CheckSymbol("2454.TW", TRUE, FALSE);
    const char szSymbol[] = "2454.TW";
    pPane->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(szSymbol), 0);
    ASSERT_NE(pPane->GetStockKey(), nullptr);
    CString strID;
    pPane->GetStockKey()->GetID(strID, 0);
    EXPECT_EQ(std::string(strID), szSymbol);
}

TEST_F(TickPaneWndTest, APaneOfTheTickModeShowsTheSymbolItsBoardAndTheFreeSlot)
{
    CTestTickPane* pPane = Open("2330.TW", 4);
    ASSERT_NE(pPane, nullptr);
    pPane->Invalidate();
    PumpUntilIdle();
    SaveWindowPng(pPane->GetSafeHwnd(), "panes/tick-pane");
    EXPECT_FALSE(pPane->GetCachedTitleRect().IsRectEmpty());
    // The group icons and the board's button faces come with the pack, one per colour style.
    for (UINT nID : {84u, 85u, 7620u, 7625u, 7686u, 7691u}) {
        // A new object for each id, since a CBitmap holds one handle at a time and frees it when
        // it goes.
        CBitmap bitmap;
        EXPECT_TRUE(bitmap.LoadBitmap(nID)) << nID;
    }
}

} // namespace
