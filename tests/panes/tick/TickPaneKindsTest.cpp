/*
 * Checks which kinds a tick pane offers on its tab strip, what its free slot shows, and how keys,
 * commands and rotation move between kinds. Most tests open a pane over the simulated market,
 * change its configured kinds, settings or layout, have it rebuild its lists, and compare the
 * result with a table of cases. Changes made after the pane has opened need an explicit
 * BuildPaneKinds or RefreshTabs; those made between Create and InitialUpdate are picked up by the
 * opening itself. Real-time rights and the keyboard type live outside the pane, so they have to be
 * put back for the tests that follow.
 */
#include "panes/tick/TickPaneWnd.h"

#include "base/SysParam.h"
#include "outside/muUtil/DirectoryExchAuthUtil.h"
#include "panes/tick/HKPageWnd.h"
#include "tests/panes/tick/TickPaneDesktop.h"

#include <string>
#include <vector>

namespace {

// Copies the MFC array, order kept, into a vector that gtest can compare and print.
std::vector<UINT> Kinds(const CUIntArray& kinds)
{
    std::vector<UINT> out;
    for (INT_PTR i = 0; i < kinds.GetSize(); ++i)
        out.push_back(kinds[i]);
    return out;
}

// Replaces what the array held; an empty list leaves it empty, which in the settings' rotation
// means that none was chosen.
void Fill(CUIntArray& out, std::initializer_list<UINT> kinds)
{
    out.RemoveAll();
    for (UINT nKind : kinds)
        out.Add(nKind);
}

class TickPaneKindsTest : public CTickPaneDesktop {
protected:
    void TearDown() override
    {
        // The rights are set through a static call and would outlive the pane, so they are cleared
        // whether or not the test set any.
        CDirectoryExchAuthUtil::SetRealtimeExchanges(NULL);
        CTickPaneDesktop::TearDown();
    }


    // The kind the free slot of the pane's layout shows.
    static int FreeKind(CTestTickPane* pPane)
    {
        // Children count from 0 and kinds from 1: child 1 is the quote board, kind 2.
        return pPane->GetLayoutChild(CTickPaneWnd::GetFreeSlot(&pPane->m_data)) + 1;
    }
};

TEST_F(TickPaneKindsTest, TheOfferedKindsAreTheConfiguredLessTheFixedTheWithheldAndTheUnknown)
{
    // One row is one pane. An empty rotating list lets the configured text decide, and bChosen is
    // expected only where that text yields no usable kind at all.
    struct Case {
        const char* pszWhat;
        const char* pszSymbol;
        int nLayout;
        const char* pszConfigured;
        std::initializer_list<UINT> rotating;
        const char* pszRealtime;
        std::vector<UINT> kinds;
        BOOL bChosen;
    };
    // Layout 4 fixes kinds 1 and 2, so "2,3,9" leaves 3 and 9, while "1,2" leaves nothing and
    // falls back to 3 without the chosen flag. For Hong Kong, rights to exchange 1 alone withhold
    // 3 and 30 and leave 43; adding 7 brings them back.
    const Case kCases[] = {
        {"layout 4 has the chart and the board", "2330.TW", 4, "2,3,9", {}, NULL, {3, 9}, FALSE},
        {"layout 1 fixes nothing", "2330.TW", 1, "2,3,9", {}, NULL, {2, 3, 9}, FALSE},
        {"layout 2 fixes the chart", "2330.TW", 2, "1,3,9", {}, NULL, {3, 9}, FALSE},
        {"only fixed kinds: the layout's own", "2330.TW", 4, "1,2", {}, NULL, {3}, FALSE},
        {"the rotation the settings chose", "2330.TW", 1, "2,3", {9, 12}, NULL, {9, 12}, FALSE},
        {"a kind beyond the last and a text are skipped", "2330.TW", 4, "3,99,x", {}, NULL, {3}, FALSE},
        {"nothing configured", "2330.TW", 1, "", {}, NULL, {1}, TRUE},
        {"nothing left in layout 2", "2330.TW", 2, "x", {}, NULL, {2}, TRUE},
        {"Hong Kong without real-time rights", "0700.HK", 4, "1,2,3,30,43", {}, "1", {43}, FALSE},
        {"Hong Kong with them", "0700.HK", 4, "1,2,3,30,43", {}, "1,7", {3, 30, 43}, FALSE},
        {"rights of exchange 7 leave Taiwan alone", "2330.TW", 4, "3,4,5,7", {}, "1", {3, 4, 5, 7}, FALSE},
    };
    for (const Case& c : kCases) {
        // Set before the pane opens, because opening runs InitialUpdate and the pane should meet
        // this row's rights from the start.
        CDirectoryExchAuthUtil::SetRealtimeExchanges(c.pszRealtime);
        CTestTickPane* pPane = OpenFresh(c.pszSymbol, c.nLayout);
        ASSERT_NE(pPane, nullptr) << c.pszWhat;
        ASSERT_NE(pPane->GetStockKey(), nullptr) << c.pszWhat;
        // The market numbers Hong Kong 7, as the rules know it.
        if (std::string(c.pszSymbol) == "0700.HK") {
            EXPECT_EQ(pPane->GetStockKey()->GetExchID(), 7) << c.pszWhat;
        }
        pPane->m_strKinds = c.pszConfigured;
        // Written straight into the pane's own settings. Each row has a new pane, so a rotation
        // does not carry over to the next row.
        Fill(*pPane->m_data.GetRotatePaneIDs(), c.rotating);
        pPane->BuildPaneKinds();
        EXPECT_EQ(Kinds(pPane->GetPaneKinds()), c.kinds) << c.pszWhat;
        EXPECT_EQ(pPane->IsKindChosen(), c.bChosen) << c.pszWhat;
    }
}

TEST_F(TickPaneKindsTest, TheSavedLayoutDecidesTheFixedKindsUnderTheSingleWindow)
{
    CTestTickPane* pPane = OpenFresh("2330.TW", 4);
    ASSERT_NE(pPane, nullptr);
    // An override of 1 would fix nothing and offer 1, 2 and 3; getting 3 alone shows that the
    // saved layout 4 still decides.
    pPane->m_data.SetLayoutOverride(1);
    pPane->m_strKinds = "1,2,3";
    pPane->BuildPaneKinds();
    EXPECT_EQ(Kinds(pPane->GetPaneKinds()), (std::vector<UINT> {3}));
    EXPECT_EQ(pPane->m_data.GetLayoutOverride(), 1);
}

TEST_F(TickPaneKindsTest, WithoutRealTimeRightsTheFreeSlotTakesAKindTheUserMaySee)
{
    CDirectoryExchAuthUtil::SetRealtimeExchanges("1");
    struct Case {
        int nLayout;
        int nSubchart;
        int nFree;
    };
    // Time and sales in the free slot: a fundamentals board, the quote board in layouts 2 and 3.
    const Case kCases[] = {{1, 3, 27}, {2, 3, 2}, {3, 3, 2}, {4, 3, 27}, {5, 3, 27}, {4, 43, 43}};
    // The last row starts from 43, which needs no real-time rights, so the check leaves it in
    // place; the others start from 3 and are moved.
    for (const Case& c : kCases) {
        CTestTickPane* pPane = Create("0700.HK", c.nLayout);
        ASSERT_NE(pPane, nullptr);
        pPane->m_strKinds = "1,2,3,27,43";
        pPane->m_data.SetSubchart(c.nSubchart);
        pPane->InitialUpdate();
        PumpUntilIdle();
        ASSERT_NE(pPane->GetStockKey(), nullptr);
        // The rights would not have offered it: put it there as a saved page could.
        pPane->ShowSubchart(c.nSubchart);
        pPane->CheckRealtimeRights();
        EXPECT_EQ(FreeKind(pPane), c.nFree) << c.nLayout << " " << c.nSubchart;
        EXPECT_EQ(pPane->m_data.GetSubchart(), c.nSubchart) << "the choice is kept for other symbols";
        pPane->DestroyWindow();
        // The pane has deleted itself with its window, so the pointer must not reach TearDown,
        // which would call through it.
        m_pPane = nullptr;
    }
}

TEST_F(TickPaneKindsTest, AKindNotOfferedResolvesToTheLayoutsDefault)
{
    CTestTickPane* pPane = OpenFresh("2330.TW", 4);
    ASSERT_NE(pPane, nullptr);
    pPane->m_strKinds = "9,12";
    pPane->BuildPaneKinds();
    EXPECT_EQ(pPane->ResolveSubchart(12, 4), 12);
    // 5 is not among 9 and 12, so the first kind offered takes its place.
    EXPECT_EQ(pPane->ResolveSubchart(5, 4), 9);
    pPane->m_strKinds = "";
    pPane->BuildPaneKinds();
    EXPECT_EQ(pPane->DefaultKindForLayout(1), static_cast<int>(pPane->GetPaneKindAt(0)));
    for (UINT nKind = 0; nKind <= 46; ++nKind) {
        // The kinds that need real-time rights; every other number from 0 to 46 must count as free
        // of them.
        const BOOL bLive = nKind == 3 || nKind == 4 || nKind == 5 || nKind == 7 || nKind == 21 || nKind == 30;
        EXPECT_EQ(CTickPaneWnd::IsRealtimeFreeKind(nKind), !bLive) << nKind;
    }
}

TEST_F(TickPaneKindsTest, TheRotationStepsToTheEntryAfterTheShownKind)
{
    CTestTickPane* pPane = OpenFresh("2330.TW", 1);
    ASSERT_NE(pPane, nullptr);
    pPane->m_strKinds = "3,9,12";
    pPane->RefreshTabs();
    ASSERT_EQ(Kinds(pPane->GetRotateKinds()), (std::vector<UINT> {3, 9, 12}));
    // The strip offers kinds the rotation list lacks.
    pPane->m_strKinds = "1,3,9,10,12,13";
    // Rebuilds the offered kinds and the strip but leaves the rotation list at 3, 9, 12, so the
    // two differ on purpose. RefreshTabs here would undo that.
    pPane->BuildPaneKinds();
    pPane->GetTabCtrl()->RebuildTabs(1);
    ASSERT_EQ(pPane->GetTabCtrl()->GetTabCount(), 6);
    struct Case {
        int nShown;
        int nNext;
    };
    // A kind not in the list steps from the last entry below it.
    const Case kCases[] = {{3, 9}, {12, 3}, {10, 12}, {13, 3}, {1, 9}};
    // 10 counts from 9 and goes to 12; 13 counts from 12 and wraps to 3. 1 has no entry below it
    // and is stepped as if it stood at the first, giving 9.
    for (const Case& c : kCases) {
        ASSERT_TRUE(pPane->GetTabCtrl()->SelectKindTab(1, c.nShown));
        pPane->RotateToNextKind();
        EXPECT_EQ(pPane->m_data.GetSubchart(), c.nNext) << c.nShown;
    }
}

TEST_F(TickPaneKindsTest, TheTabKeysFollowTheKeyboardType)
{
    CTestTickPane* pPane = OpenFresh("2330.TW", 1);
    ASSERT_NE(pPane, nullptr);
    pPane->m_strKinds = "3,9,12";
    pPane->RefreshTabs();
    CSysParam* pParam = GetSysParam();
    ASSERT_NE(pParam, nullptr);
    // The parameter object is shared, so the old type is restored at the end. Only EXPECT checks
    // stand in between, since a failing ASSERT would return before the restore.
    const BOOL bOldType = pParam->GetKeyBoardType();
    pPane->SetSubchartKind(3);
    pPane->GetTabCtrl()->SelectKindTab(1, 3);

    pParam->SetKeyBoardType(0);
    EXPECT_TRUE(pPane->StepTab(VK_SPACE));
    EXPECT_EQ(pPane->m_data.GetSubchart(), 9);
    EXPECT_TRUE(pPane->StepTab(VK_BACK));
    EXPECT_EQ(pPane->m_data.GetSubchart(), 3);
    EXPECT_TRUE(pPane->StepTab(VK_BACK)) << "before the first comes the last";
    EXPECT_EQ(pPane->m_data.GetSubchart(), 12);
    EXPECT_FALSE(pPane->StepTab(VK_MULTIPLY));

    // The pane stands on 12 here, so the first step under this type wraps to 3 and the '*'
    // character then moves on to 9.
    pParam->SetKeyBoardType(1);
    EXPECT_FALSE(pPane->StepTab(VK_SPACE));
    EXPECT_TRUE(pPane->StepTab(VK_MULTIPLY));
    EXPECT_EQ(pPane->m_data.GetSubchart(), 3);
    // 'j' is keypad *'s key code, not its character.
    EXPECT_FALSE(pPane->OnSubWndChar('j'));
    EXPECT_TRUE(pPane->OnSubWndChar('*'));
    EXPECT_EQ(pPane->m_data.GetSubchart(), 9);
    // The Hong Kong page leaves every key but Backspace and Space to itself.
    CHKPageWnd page;
    // Type 1 is still set, yet the page refuses '*' and takes Space, the reverse of the pane's own
    // StepTab.
    EXPECT_FALSE(page.OnSubWndChar('*'));
    EXPECT_TRUE(page.OnSubWndChar(VK_SPACE));
    pParam->SetKeyBoardType(bOldType);
}

TEST_F(TickPaneKindsTest, KindListsStripsAndFixedKinds)
{
    CUIntArray kinds;
    // 3 appears twice to show that the search finds the first one and the removal takes out only
    // that one.
    Fill(kinds, {3, 9, 3});
    EXPECT_EQ(CTickPaneWnd::IndexOfKind(&kinds, 3), 0);
    EXPECT_TRUE(CTickPaneWnd::RemoveKind(&kinds, 3));
    EXPECT_EQ(Kinds(kinds), (std::vector<UINT> {9, 3}));
    EXPECT_FALSE(CTickPaneWnd::RemoveKind(&kinds, 12));
    EXPECT_EQ(CTickPaneWnd::IndexOfKind(&kinds, 12), -1);

    CTickModeData data;
    const CRect rc(0, 0, 200, 100);
    struct AlignCase {
        CTickModeData* pData;
        int nAlign;
        CRect rcTab;
        CRect rcLeft;
    };
    // The strip is 18 high: alignment 1 cuts it from the top, alignment 2 from the bottom, where
    // it starts at 100 - 18 = 82. Without settings no strip is taken and the area stays whole.
    const AlignCase kAligns[] = {{&data, 1, CRect(0, 0, 200, 18), CRect(0, 18, 200, 100)},
        {&data, 2, CRect(0, 82, 200, 100), CRect(0, 0, 200, 82)}, {nullptr, 0, CRect(), rc}};
    for (const AlignCase& c : kAligns) {
        if (c.pData != nullptr)
            c.pData->SetTabAlignType(c.nAlign);
        // The call shrinks the rectangle it is given, so each case works on a copy.
        CRect rcFrom = rc;
        EXPECT_EQ(CTickPaneWnd::TakeTabStripRect(rcFrom, c.pData), c.rcTab) << c.nAlign;
        EXPECT_EQ(rcFrom, c.rcLeft) << c.nAlign;
    }

    CTestTickPane* pPane = OpenFresh("2330.TW", 1);
    ASSERT_NE(pPane, nullptr);
    struct Case {
        int nLayout;
        UINT nKind;
        BOOL bFixed;
    };
    const Case kCases[] = {{1, 1, FALSE}, {2, 1, TRUE}, {3, 2, FALSE}, {4, 2, TRUE}, {5, 1, TRUE}, {5, 3, FALSE}};
    for (const Case& c : kCases) {
        pPane->m_data.SetLayout(c.nLayout);
        EXPECT_EQ(pPane->IsFixedKindOfLayout(c.nKind), c.bFixed) << c.nLayout << " " << c.nKind;
    }
}

TEST_F(TickPaneKindsTest, TheStripsRotationSwitchIsSavedAndStartsTheTimer)
{
    CTestTickPane* pPane = OpenFresh("2330.TW", 4);
    ASSERT_NE(pPane, nullptr);
    ASSERT_FALSE(pPane->IsRotatingKinds());
    // The command as the strip would send it: control id in the low word, notification code in the
    // high word, the strip's window in lParam. Sent a second time, it switches rotation off again.
    pPane->SendMessage(WM_COMMAND, MAKEWPARAM(TICK_TAB_CTRL_ID, MUUI_TCN_ROTATE),
        reinterpret_cast<LPARAM>(pPane->GetTabCtrl()->GetSafeHwnd()));
    EXPECT_TRUE(pPane->IsRotatingKinds());
    EXPECT_EQ(pPane->m_data.GetRotate(), 1);
    pPane->SendMessage(WM_COMMAND, MAKEWPARAM(TICK_TAB_CTRL_ID, MUUI_TCN_ROTATE),
        reinterpret_cast<LPARAM>(pPane->GetTabCtrl()->GetSafeHwnd()));
    EXPECT_EQ(pPane->m_data.GetRotate(), 0);
}

TEST_F(TickPaneKindsTest, AStockOffersItsConfiguredKindsOnTheStrip)
{
    // Created but not yet opened, so that the kinds are in place when InitialUpdate builds the
    // strip. Of the nine configured, layout 4 fixes 1 and 2, which leaves seven tabs.
    CTestTickPane* pPane = Create("2330.TW", 4, CRect(0, 0, 800, 500));
    ASSERT_NE(pPane, nullptr);
    pPane->m_strKinds = "1,2,3,4,5,7,27,30,31";
    pPane->InitialUpdate();
    PumpUntilIdle();
    EXPECT_EQ(Kinds(pPane->GetPaneKinds()), (std::vector<UINT> {3, 4, 5, 7, 27, 30, 31}));
    EXPECT_EQ(pPane->GetTabCtrl()->GetTabCount(), 7);
    EXPECT_TRUE(pPane->GetTabCtrl()->IsWindowVisible());
    // Repainted and pumped first, so that the saved picture shows the finished strip.
    pPane->Invalidate();
    PumpUntilIdle();
    SaveWindowPng(pPane->GetSafeHwnd(), "panes/tick-tabs-stock");
}

// Calls a static function, so it needs neither a pane nor the market fixture.
TEST(TickPaneUserListTest, AnExchangeIsInTheListWhenOnePieceReadsAsIt)
{
    // Without a login the user value is empty.
    EXPECT_FALSE(CTickPaneWnd::IsExchInUserList(7, "REALTIMEEXCHAUTH"));
    EXPECT_FALSE(CTickPaneWnd::IsExchInUserList(0, "NOSUCHVALUE"));
}

} // namespace
