#include "modesettings/TickKindOrder.h"
#include "modesettings/TickLayoutPage.h"
#include "modesettings/TickModeSheet.h"
#include "outside/muUtil/XmlAttrSet.h"
#include "outside/muUtil/XmlDoc.h"
#include "platform/mfc/PropertySheetCodes.h"
#include "platform/test/desktop/DialogRun.h"
#include "tests/panes/tick/TickPaneDesktop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::string Saved(CTickModeData& data)
{
    CXmlDoc doc;
    EXPECT_TRUE(doc.LoadString("<Mode Index=\"1\"/>"));
    IAttrSet* pSet = CXmlAttrSet::Create(doc.GetRoot(), TRUE);
    EXPECT_TRUE(data.SaveBase(pSet, 109) && data.Save(pSet, 109));
    std::string text = static_cast<LPCTSTR>(CXmlAttrSet::RawXmlOf(pSet));
    pSet->Release();
    return text;
}

void Read(const char* pszXml, CTickModeData& data)
{
    CXmlDoc doc;
    ASSERT_TRUE(doc.LoadString(pszXml));
    IAttrSet* pSet = CXmlAttrSet::Create(doc.GetRoot(), FALSE);
    data.SetInitFlag(1);
    EXPECT_TRUE(data.Load(pSet, 109));
    pSet->Release();
}

// Every setting the three pages show, none at its default.
const char kGolden[] = "<Mode Index=\"1\" Init=\"1\" FontSize=\"14\" TextFontFace=\"Tahoma\" DigitFontFace=\"Arial\" "
                       "Layout=\"5\" Subchart=\"6\" ShowTitle=\"0\" ShowTab=\"0\" TabAlignType=\"1\" ShowGroupInfo=\"1\" "
                       "ShowSymbolID=\"0\" Rotate=\"1\" SymbolRotate=\"1\" YScale=\"4\" Percent=\"7\" ShowBenchmark=\"1\" "
                       "Chart=\"4\" YScaleL=\"0\" YScaleU=\"0\" LineColor=\"1\" ShowInd=\"0\" Ind=\"0\" YLabel=\"2\" Volume=\"3\" VolumeScale=\"2\" LineWidth=\"3\" ShowAvgLine=\"0\" "
                       "LockSymbol=\"1\" CycleTime=\"30\" SymbolCycleTime=\"40\" SymbolID=\"2330.TW\" WatchListID=\"1:L1\" "
                       "RotatePaneID=\"3,5,6\" SelectRotatePaneID=\"5\"/>";

class TickModeSheetTest : public CTickPaneDesktop {
protected:
    static HWND Page(HWND hSheet) { return reinterpret_cast<HWND>(::SendMessage(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0)); }
    static void Press(HWND hWnd, int nID) { ::SendMessage(hWnd, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), 0); }
    static void Click(HWND hSheet, int nID) { ::SendMessage(::GetDlgItem(Page(hSheet), nID), BM_CLICK, 0, 0); }
    static void ShowPage(HWND hSheet, int nPage) { ::SendMessage(hSheet, PSM_SETCURSEL, static_cast<WPARAM>(nPage), 0); }
    static CTickModeSheet* SheetOf(HWND hSheet)
    {
        return dynamic_cast<CTickModeSheet*>(CWnd::FromHandlePermanent(hSheet));
    }
    // The pane's settings command, with STEP acting on its sheet.
    void RunSettings(const std::function<void(HWND)>& step)
    {
        m_run.Run([&] { return m_pPane->SendMessage(WM_COMMAND, TICK_SETTINGS_ID, 0); }, step);
    }

    zultest::CDialogRun m_run;
};

} // namespace

// What OK writes is what the pages were shown: every page visited and OK
// pressed leaves each setting as it was.
TEST_F(TickModeSheetTest, OkWritesBackEverySettingThePagesShow)
{
    CTestTickPane* pPane = Open("2330.TW", 4);
    ASSERT_NE(pPane, nullptr);
    CTickModeSheet sheet(pPane);
    Read(kGolden, *sheet.GetTickModeData());
    const std::string before = Saved(*sheet.GetTickModeData());
    const INT_PTR nResult = m_run.Run([&] { return sheet.DoModal(); },
        [&](HWND hSheet) {
            ::RedrawWindow(hSheet, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
            SaveWindowPng(hSheet, "modesettings/tick-sheet");
            ShowPage(hSheet, 1);
            ShowPage(hSheet, 2);
            Press(hSheet, IDOK);
        });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(sheet.GetPageCount(), 3);
    EXPECT_TRUE(m_run.m_boxes.empty());
    EXPECT_EQ(Saved(*sheet.GetTickModeData()), before);
}

// The pane's settings command opens the three pages on a copy; a new
// layout chosen there reaches the pane on OK, and Cancel leaves the pane as
// it was.
TEST_F(TickModeSheetTest, OkRelaysTheNewLayoutToThePane)
{
    CTestTickPane* pPane = Open("2330.TW", 4);
    ASSERT_NE(pPane, nullptr);
    for (int nButton : {IDCANCEL, IDOK}) {
        int nPages = 0;
        RunSettings([&](HWND hSheet) {
            nPages = SheetOf(hSheet)->GetPageCount();
            Click(hSheet, 1104);
            Press(hSheet, nButton);
        });
        const BOOL bOK = nButton == IDOK;
        EXPECT_EQ(nPages, 3);
        EXPECT_EQ(pPane->m_data.GetLayout(), bOK ? 2 : 4) << nButton;
        EXPECT_EQ(pPane->m_data.GetSubchart(), 3) << nButton;
    }
}

// A cycle time outside 3 to 180 keeps the user on the page while its
// rotation is on; with rotation off it is neither checked nor stored.
TEST_F(TickModeSheetTest, AnOutOfRangeCycleTimeKeepsThePageWhileRotating)
{
    CTestTickPane* pPane = Open("2330.TW", 4);
    ASSERT_NE(pPane, nullptr);
    for (int bRotate : {1, 0}) {
        pPane->m_data.SetRotate(bRotate);
        pPane->m_data.SetCycleTime(10);
        m_run.m_boxes.clear();
        HWND hStayed = NULL;
        HWND hFirst = NULL;
        RunSettings([&](HWND hSheet) {
            hFirst = Page(hSheet);
            ::SetWindowText(::GetDlgItem(hFirst, 1123), "2");
            ShowPage(hSheet, 1);
            hStayed = Page(hSheet);
            Press(hSheet, IDOK);
            if (!m_run.m_boxes.empty()) {
                ::SetWindowText(::GetDlgItem(hFirst, 1123), "20");
                Press(hSheet, IDOK);
            }
        });
        EXPECT_EQ(hStayed == hFirst, bRotate != 0) << bRotate;
        EXPECT_EQ(m_run.m_boxes.empty(), bRotate == 0) << bRotate;
        EXPECT_EQ(pPane->m_data.GetCycleTime(), bRotate ? 20 : 10) << bRotate;
    }
}

// The sub-window list of each layout: what the layout shows elsewhere is not
// offered, and a kept kind survives unless the layout removed it.
TEST_F(TickModeSheetTest, TheSubWindowListFollowsTheLayout)
{
    const struct {
        int nLayout;
        BOOL bFromLoad;
        int nKind;
        BOOL bHasKind1;
        BOOL bHasKind2;
        int nSelected;
    } cases[] = {
        {1, TRUE, 0, TRUE, TRUE, 1},
        {2, TRUE, 0, FALSE, TRUE, 2},
        {3, FALSE, 1, FALSE, TRUE, 2},
        {3, FALSE, 7, FALSE, TRUE, 7},
        {4, FALSE, 2, FALSE, FALSE, 3},
        {5, FALSE, 9, FALSE, FALSE, 9},
        {5, TRUE, 9, FALSE, FALSE, 3},
    };
    CTestTickPane* pPane = Open("2330.TW", 4);
    ASSERT_NE(pPane, nullptr);
    RunSettings([&](HWND hSheet) {
        auto* pPage = dynamic_cast<CTickLayoutPage*>(CWnd::FromHandlePermanent(Page(hSheet)));
        ASSERT_NE(pPage, nullptr);
        CComboBox* pCombo = static_cast<CComboBox*>(pPage->GetDlgItem(1242));
        for (const auto& c : cases) {
            pPage->FillSubchartCombo(c.nLayout, c.bFromLoad, c.nKind);
            std::vector<int> kinds;
            for (int i = 0; i < pCombo->GetCount(); ++i)
                kinds.push_back(static_cast<int>(pCombo->GetItemData(i)));
            const auto Has = [&](int nKind) { return std::find(kinds.begin(), kinds.end(), nKind) != kinds.end(); };
            EXPECT_EQ(Has(1), c.bHasKind1) << c.nLayout;
            EXPECT_EQ(Has(2), c.bHasKind2) << c.nLayout;
            EXPECT_EQ(kinds.size(), 46u - !c.bHasKind1 - !c.bHasKind2) << c.nLayout;
            EXPECT_EQ(static_cast<int>(pCombo->GetItemData(pCombo->GetCurSel())), c.nSelected) << c.nLayout;
        }
        Press(hSheet, IDCANCEL);
    });
}

// The chained pairs put each kind right before its anchor, in order.
TEST(TickKindOrder, KindsStandBesideTheKindsTheyBelongTo)
{
    const std::vector<int> kinds = AllTickKindsInOrder();
    ASSERT_EQ(kinds.size(), 46u);
    const auto Pos = [&](int nKind) { return std::find(kinds.begin(), kinds.end(), nKind) - kinds.begin(); };
    const std::pair<int, int> before[] = {{20, 14}, {21, 5}, {22, 8}, {30, 6}, {31, 7}, {35, 34}, {34, 33}, {33, 32},
        {32, 23}};
    for (const auto& [nKind, nNext] : before)
        EXPECT_EQ(Pos(nKind) + 1, Pos(nNext)) << nKind;
    EXPECT_LT(Pos(23), Pos(24));
    EXPECT_LT(Pos(25), Pos(17));
    EXPECT_EQ(OrderTickKinds({1, 2, 20}), (std::vector<int>{1, 2, 20})) << "no anchor, no move";
}

// The chart page shows an unknown kind and scale as the tick line and the
// percentage band and stores them so; the market-order and alert marks are
// always written off, and the odd-lot marks off for a symbol without
// odd-lot trading; a volume switched off and on again comes back as shown.
TEST_F(TickModeSheetTest, TheChartPageStoresWhatItCanShow)
{
    CTestTickPane* pPane = Open("2330.TW", 4);
    ASSERT_NE(pPane, nullptr);
    pPane->m_data.SetChart(7);
    pPane->m_data.SetYScale(0);
    pPane->m_data.SetShowAlertPrice(TRUE);
    pPane->m_data.SetOddPrice(TRUE);
    pPane->m_data.SetVolume(3);
    pPane->m_data.SetVolumeScale(2);
    int nKindShown = 0;
    int nBandShown = 0;
    RunSettings([&](HWND hSheet) {
        ShowPage(hSheet, 1);
        HWND hPage = Page(hSheet);
        nKindShown = static_cast<int>(::SendMessage(::GetDlgItem(hPage, 1163), BM_GETCHECK, 0, 0));
        nBandShown = static_cast<int>(::SendMessage(::GetDlgItem(hPage, 1167), BM_GETCHECK, 0, 0));
        Click(hSheet, 1181);
        Click(hSheet, 1181);
        Press(hSheet, IDOK);
    });
    EXPECT_EQ(nKindShown, BST_CHECKED);
    EXPECT_EQ(nBandShown, BST_CHECKED);
    EXPECT_EQ(pPane->m_data.GetChart(), 3);
    EXPECT_EQ(pPane->m_data.GetYScale(), 4);
    EXPECT_FALSE(pPane->m_data.GetShowAlertPrice());
    EXPECT_FALSE(pPane->m_data.GetShowMOPrice());
    EXPECT_EQ(pPane->m_data.GetVolume(), 3);
    EXPECT_EQ(pPane->m_data.GetVolumeScale(), 2);
}

// A removed kind goes back to its place in the sheet's order; kinds 38 and
// 39 are offered only to those who edit the system pages.
TEST_F(TickModeSheetTest, TheRotationPageMovesKindsBetweenItsLists)
{
    CTestTickPane* pPane = Open("2330.TW", 4);
    ASSERT_NE(pPane, nullptr);
    CUIntArray rotated;
    for (UINT nKind : {5u, 14u, 6u})
        rotated.Add(nKind);
    CUIntArray ticked;
    ticked.Add(14);
    pPane->m_data.SetRotatePaneIDs(rotated);
    pPane->m_data.SetSelectRotatePaneIDs(ticked);
    std::vector<int> available;
    RunSettings([&](HWND hSheet) {
        ShowPage(hSheet, 2);
        HWND hPage = Page(hSheet);
        HWND hRotation = ::GetDlgItem(hPage, 1203);
        ::SendMessage(hRotation, LB_SETCURSEL, 1, 0);
        Click(hSheet, 1102);
        HWND hAvailable = ::GetDlgItem(hPage, 1202);
        for (int i = 0; i < static_cast<int>(::SendMessage(hAvailable, LB_GETCOUNT, 0, 0)); ++i)
            available.push_back(static_cast<int>(::SendMessage(hAvailable, LB_GETITEMDATA, static_cast<WPARAM>(i), 0)));
        ::SendMessage(hRotation, LB_SETCURSEL, 0, 0);
        Click(hSheet, 1104);
        Press(hSheet, IDOK);
    });
    std::vector<int> expected;
    for (int nKind : AllTickKindsInOrder()) {
        if (nKind != 5 && nKind != 6 && nKind != 38 && nKind != 39)
            expected.push_back(nKind);
    }
    EXPECT_EQ(available, expected);
    ASSERT_EQ(pPane->m_data.GetRotatePaneIDs()->GetSize(), 2);
    EXPECT_EQ(pPane->m_data.GetRotatePaneIDs()->GetAt(0), 6u);
    EXPECT_EQ(pPane->m_data.GetRotatePaneIDs()->GetAt(1), 5u);
    EXPECT_EQ(pPane->m_data.GetSelectRotatePaneIDs()->GetSize(), 0);
}

// The sheet's copy of the settings takes the tick settings and the fonts;
// the sub-mode, the grids' sort states and the base switches stay with the
// settings copied into, which the full assignment also takes.
TEST(TickModeDataCopy, CopySettingsLeavesTheSortStatesAndTheBaseSwitches)
{
    CTickModeData source;
    source.SetLayout(2);
    source.SetFontSize(20);
    source.SetTextFontFace("Tahoma");
    CUIntArray kinds;
    kinds.Add(4);
    kinds.Add(5);
    source.SetRotatePaneIDs(kinds);
    source.SetUserSubMode(3);
    source.SetGridSortState(2, 1, 18);
    source.SetGridSortState(4, 2, 19);
    source.SetUseUserFont(1);
    CTickModeData copied;
    copied.CopySettings(source);
    EXPECT_EQ(copied.GetLayout(), 2);
    EXPECT_EQ(copied.GetFontSize(), 20);
    EXPECT_EQ(copied.GetTextFontFace(), "Tahoma");
    EXPECT_EQ(copied.GetRotatePaneIDs()->GetSize(), 2);
    EXPECT_EQ(copied.GetUserSubMode(), 0);
    for (int nKind : {18, 19}) {
        int nCol = 0;
        int nState = 1;
        copied.GetGridSortState(&nCol, &nState, nKind);
        EXPECT_EQ(nCol, -1);
        EXPECT_EQ(nState, 0);
    }
    EXPECT_EQ(copied.GetUseUserFont(), 0);
    CTickModeData assigned;
    assigned = source;
    EXPECT_EQ(assigned.GetUseUserFont(), 1);
    EXPECT_EQ(assigned.GetUserSubMode(), 0);
    EXPECT_EQ(assigned.GetLayout(), 2);
}
