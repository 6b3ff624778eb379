// The sector index information windows over the simulated market, shown by
// hand since the pane keeps them hidden, with 電子 (TSE23.TW) as their index.
#include "tests/panes/sector/SectorPaneFixture.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/SysParam.h"
#include "outside/muStock/StockKey.h"
#include "panes/option/calc/CalcFieldService.h"
#include "panes/sector/SectorIdxInfoFI.h"
#include "platform/kit/XTPCommandBar.h"
#include "platform/kit/XTPControl.h"
#include "platform/user/ModalResponder.h"
#include "quotedata/StockList.h"
#include "quotedata/SymbolTextUtil.h"
#include "tests/frame/MainFrameParent.h"

#include <filesystem>
#include <set>
#include <string>

namespace {

// The field whose ratio cells are shown as they are stored: "3.20" gets no plus sign and keeps the
// same colour as "0.00", unlike SECTOR_RATIO_FIELD. It stands in column 2 of the FI window's
// second column set.
constexpr int kShareField = 159;

// A window whose index is a key of the test's choosing.
template <class TBase>
class CTestIdxInfo : public TBase {
public:
    // Answers with the test's key, so the member list does not depend on which row the pane has
    // selected. It is null until m_pIndex is set, which Make does before it creates the window.
    CStockKey* GetIndexStockKey() override { return m_pIndex; }
    // Lets a test plant a member list: the key is the index's ID, the value its members joined by
    // commas. The next Refresh builds the members from the planted text.
    std::map<CString, CString>& ListTexts() { return this->m_listTextCache; }
    // Not owned. It points into the fixture's m_indexPool, so the pool must outlive the window.
    CStockKey* m_pIndex = nullptr;
};

// Gives the member positions in row order, joined by commas: "2,0,1" means that the first row
// shows member 2. Comparing these strings checks a whole sort at once, whatever the members are
// called.
std::string Order(CSectorIdxInfo& info)
{
    std::string str;
    CSectorIdxInfoGrid& grid = info.GetGrid();
    for (int p = 0; p < static_cast<int>(info.GetMembers().GetSize()); ++p)
        str += std::to_string(grid.MemberOfRow(p)) + (p + 1 < info.GetMembers().GetSize() ? "," : "");
    return str;
}

} // namespace

// Builds information windows as children of a test pane and keeps them until TearDown. The index
// key comes from a pool of the fixture's own, apart from the pool in which each window holds its
// members.
class SectorIdxInfoTest : public CSectorPaneFixture {
protected:
    void SetUp() override
    {
        CSectorPaneFixture::SetUp();
        // Needs m_hParent, so the base set-up has to run first.
        m_pFrame = MakeMainFrameTheParent(m_hParent, TRUE);
        ASSERT_NE(m_pFrame, nullptr);
        m_indexPool.Init("");
        ASSERT_TRUE(m_indexPool.AddPoolStockKey("TSE23.TW", TRUE, TRUE, FALSE));
    }

    // Creates a window, gives it column set nSet and shows it, returning null when creation fails.
    // In the FI window set 0 has the fields 2, 79, 199 and 200, and set 1 has 2, 158, 159 and
    // SECTOR_RATIO_FIELD. The returned pointer is borrowed and stays valid until TearDown.
    template <class TInfo>
    TInfo* Make(CTestSectorPane* pPane, int nSet, int cx = 500, int cy = 300)
    {
        auto* pInfo = new TInfo;
        // Set before Create, so that a lookup of the index during creation or Reset already finds
        // it.
        pInfo->m_pIndex = m_indexPool.GetPoolStockKey("TSE23.TW");
        if (!pInfo->Create(NULL, NULL, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, cx, cy), pPane, 9100)) {
            // The window joins m_windows only once it has been created, so a failed one has no
            // other owner.
            delete pInfo;
            return nullptr;
        }
        m_windows.emplace_back(pInfo);
        // As the pane configures and then shows them.
        pInfo->SetColumnSet(nSet);
        pInfo->Reset(TRUE);
        pInfo->Show(TRUE);
        // Lets the messages that showing the window has queued run out before the test reads its
        // state.
        PumpUntilIdle();
        return pInfo;
    }

    // The windows are children of the panes, and the base destroys the panes. They are therefore
    // destroyed first, while their C++ objects still exist, then freed, and only then does the
    // base take down the panes and the market.
    void TearDown() override
    {
        for (auto& pInfo : m_windows)
            pInfo->DestroyWindow();
        m_windows.clear();
        CSectorPaneFixture::TearDown();
    }

    // A point on the text of the name at visible row ROW, past the marker.
    static CPoint NameTextPoint(CSectorIdxInfoGrid& grid, CTestSectorPane* pPane, int nRow)
    {
        CRect rcCell;
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(grid.GetCellRect(nRow, 0, &rcCell));
        CClientDC dc(&grid);
        // The marker's width depends on the font, so it is measured with the pane's font 0 in
        // place of the DC's default.
        CFont* pOld = dc.SelectObject(pPane->m_data.GetFont(0));
        // The name begins where the marker's text ends; three pixels more puts the point inside
        // the name, at half the row's height.
        const CPoint point(rcCell.left + dc.GetTextExtent(GetRowMarkText(&grid)).cx + 3, rcCell.CenterPoint().y);
        dc.SelectObject(pOld);
        return point;
    }

    CMainFrame* m_pFrame = nullptr;
    CStockkeyPoolMgr m_indexPool;
    // Owns windows of both types through their common base.
    std::vector<std::unique_ptr<CSectorIdxInfo>> m_windows;
};

using CMainInfo = CTestIdxInfo<CSectorIdxInfo>;
using CFIInfo = CTestIdxInfo<CSectorIdxInfoFI>;

TEST_F(SectorIdxInfoTest, TheMembersOfTheIndexAreListedSubscribedAndTheirBaseStocksCountedOnce)
{
    CTestSectorPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    CMainInfo* pInfo = Make<CMainInfo>(pPane, 0);
    ASSERT_NE(pInfo, nullptr);
    const CStringArray& members = pInfo->GetMembers();
    ASSERT_GE(members.GetSize(), 3);
    EXPECT_NE(pInfo->GetQuoteListId(), 0u);
    // Members may repeat while base stocks do not, so the base list is compared with the distinct
    // members and not with the size of the member list.
    std::set<CString> distinct;
    for (int i = 0; i < members.GetSize(); ++i) {
        distinct.insert(members[i]);
        EXPECT_NE(pInfo->GetPool().GetPoolStockKey(members[i]), nullptr) << members[i];
    }
    ASSERT_NE(pInfo->GetBaseList(), nullptr);
    EXPECT_EQ(pInfo->GetBaseList()->GetCount(), static_cast<int>(distinct.size()));

    // A list naming a member twice: the later position wins, the base stock
    // is still listed once.
    const CString strFirst = members[0];
    // Both names are copies: members refers to the window's own array, which the Refresh below
    // fills anew.
    const CString strSecond = members[1];
    CString strID;
    pInfo->m_pIndex->GetID(strID, 0);
    // With A and B for the two names the list is "A,B,A". It stays three members long, A maps to
    // position 2 and B to 1, and the base list holds two stocks.
    pInfo->ListTexts()[strID] = strFirst + "," + strSecond + "," + strFirst;
    pInfo->Refresh(FALSE);
    ASSERT_EQ(pInfo->GetMembers().GetSize(), 3);
    EXPECT_EQ(pInfo->GetMemberIndex().at(strFirst), 2);
    EXPECT_EQ(pInfo->GetMemberIndex().at(strSecond), 1);
    ASSERT_NE(pInfo->GetBaseList(), nullptr);
    EXPECT_EQ(pInfo->GetBaseList()->GetCount(), 2);
}

TEST_F(SectorIdxInfoTest, HeaderClicksCycleDescendingAscendingAndMemberOrder)
{
    CTestSectorPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    CMainInfo* pInfo = Make<CMainInfo>(pPane, 0, 500, 400);
    ASSERT_NE(pInfo, nullptr);
    const int nCount = static_cast<int>(pInfo->GetMembers().GetSize());
    ASSERT_GE(nCount, 4);
    // Change ratios rising with the member position; member 1 has no key.
    for (int i = 0; i < nCount; ++i) {
        CStockKey* pKey = pInfo->GetPool().GetPoolStockKey(pInfo->GetMembers()[i]);
        ASSERT_NE(pKey, nullptr);
        // The reference is fixed and the last price grows by 100 a member, so member i is up i
        // percent: member 3 goes from 10000 to 10300, which is 3%. No two ratios tie, so the
        // expected order is unique.
        SetQuote(pKey, 10000, 10000 + 100 * i);
    }
    pInfo->Refresh(FALSE);
    // Held by the quote list only: the list without it lets it go.
    CString strOthers;
    for (int i = 0; i < nCount; ++i)
        strOthers += i != 1 ? pInfo->GetMembers()[i] + "," : CString();
    // Member 1 stays in the window's member list but loses its key in the pool, which gives the
    // sort a row without a value.
    pInfo->GetPool().UpdateQuoteListWithData(pInfo->GetQuoteListId(), strOthers, TRUE, FALSE);
    ASSERT_EQ(pInfo->GetPool().GetPoolStockKey(pInfo->GetMembers()[1]), nullptr);
    CSectorIdxInfoGrid& grid = pInfo->GetGrid();
    ASSERT_EQ(grid.GetColumnFieldId(1), 79);
    // The member without a key ranks lowest, so it comes first ascending and last descending. With
    // four members the strings are "1,0,2,3" ascending, "3,2,0,1" descending and "0,1,2,3" in
    // member order.
    std::string strAscending = "1";
    std::string strDescending;
    for (int i = 0; i < nCount; ++i) {
        if (i != 1)
            strAscending += "," + std::to_string(i);
        if (nCount - 1 - i != 1)
            strDescending += (strDescending.empty() ? "" : ",") + std::to_string(nCount - 1 - i);
    }
    strDescending += ",1";
    std::string strMemberOrder;
    for (int i = 0; i < nCount; ++i)
        strMemberOrder += (i > 0 ? "," : "") + std::to_string(i);
    // Clicks on one column go through the states 1, 2 and 0 and then start again. The last step
    // shows that another column starts at 1, whatever state the previous one was in. An empty
    // order skips the comparison, as the names are checked after the loop.
    struct {
        int nColumn;
        int nState;
        std::string order;
    } const steps[] = {{1, 1, strDescending}, {1, 2, strAscending}, {1, 0, strMemberOrder}, {1, 1, strDescending},
        {0, 1, ""}};
    for (const auto& step : steps) {
        grid.SortByHeaderClick(step.nColumn);
        EXPECT_EQ(grid.GetSortState(), step.nState) << step.nColumn;
        if (!step.order.empty()) {
            EXPECT_EQ(Order(*pInfo), step.order) << step.nState;
        }
    }
    // The name column compares texts: descending by the names' bytes.
    const auto& rows = grid.GetSortRows();
    // Neighbours are compared in pairs from the second row on; equal names may stand in either
    // order.
    for (size_t p = 1; p < rows.size(); ++p)
        EXPECT_GE(strcmp(rows[p - 1].texts[0], rows[p].texts[0]), 0) << p;
    // The pane's settings keep the sort in slot 1, and by field: the name column is column 0 but
    // is stored as field 2.
    EXPECT_EQ(pPane->m_data.GetSortFieldId(1), 2u);
    EXPECT_EQ(pPane->m_data.GetSortState(1), 1u);
    // Back to the ratio column for the picture; coming from another column, this click sorts
    // descending.
    grid.SortByHeaderClick(1);
    PumpUntilIdle();
    SaveWindowPng(pInfo->GetSafeHwnd(), "sector/idxinfo-sorted");
}

// Columns are kept from the left as long as their widths fit, and the space left over is shared
// equally among them. In the first case 261 - 200 = 61 gives 20 to each of three columns, and the
// odd pixel makes the last one 91. A width of 0 stays hidden and takes no share.
TEST_F(SectorIdxInfoTest, WidthsFitTheWindowTheLastShownColumnTakingTheRemainder)
{
    struct {
        std::vector<UINT> widths;
        int nWidth;
        std::vector<UINT> fitted;
    } const cases[] = {
        {{60, 70, 70}, 261, {80, 90, 91}},
        {{60, 0, 70}, 200, {95, 0, 105}},
        {{100, 100, 100, 100}, 250, {125, 125, 0, 0}},
        {{100, 100, 100, 100}, 350, {116, 116, 118, 0}},
        {{200, 100, 100}, 150, {200, 0, 0}},
        {{50, 50}, 100, {50, 50}},
    };
    for (const auto& c : cases) {
        std::vector<UINT> widths = c.widths;
        // Works in place, hence the copy of the case's widths.
        CSectorIdxInfo::FitWidths(widths, c.nWidth);
        EXPECT_EQ(widths, c.fitted) << c.nWidth;
    }
}

TEST_F(SectorIdxInfoTest, KeysAndTheWheelMoveTheSelectionAndTheTopRowByRowsAndPages)
{
    CTestSectorPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    CMainInfo* pInfo = Make<CMainInfo>(pPane, 0);
    ASSERT_NE(pInfo, nullptr);
    CSectorIdxInfoGrid& grid = pInfo->GetGrid();
    const int nCount = static_cast<int>(pInfo->GetMembers().GetSize());
    // The test selects row 8 and needs a full page of five rows below the first, so ten members
    // are the least it can work with.
    ASSERT_GE(nCount, 10);
    // Five rows fit.
    const int cy = grid.GetHeaderHeight() + 5 * grid.GetRowHeight() + 2;
    pInfo->SetWindowPos(nullptr, 0, 0, 500, cy, SWP_NOZORDER);
    PumpUntilIdle();
    // For y = 0 the answer is taken as the number of rows that fit, which is the page size used
    // below, and not as the row at that height.
    ASSERT_EQ(grid.RowFromY(0), 5);
    ASSERT_TRUE(pInfo->NeedsScrollBar(cy));
    pInfo->SendMessage(WM_KEYDOWN, VK_DOWN);
    pInfo->SendMessage(WM_KEYDOWN, VK_DOWN);
    pInfo->SendMessage(WM_KEYDOWN, VK_DOWN);
    ASSERT_EQ(pInfo->GetSelRow(), 3);
    // A page is five rows, so the selection goes from 3 to 8. The top row cannot pass nCount - 5,
    // where the last page is full: with 10 members it stops at 5, with 20 it reaches 8.
    pInfo->SendMessage(WM_KEYDOWN, VK_NEXT);
    EXPECT_EQ(pInfo->GetSelRow(), 8);
    EXPECT_EQ(pInfo->GetTopRow(), std::min(8, nCount - 5));
    EXPECT_EQ(pPane->m_data.GetActiveSymbolID(1), pInfo->GetMembers()[grid.MemberOfRow(8)]);
    // VK_UP on the first visible row scrolls a line and keeps the highlight.
    const int nTop = pInfo->GetTopRow();
    for (int i = pInfo->GetSelRow(); i > nTop; --i)
        pInfo->SendMessage(WM_KEYDOWN, VK_UP);
    // Two countings meet here: GetSelRow counts from the start of the list, the grid's
    // GetSelectedRow from the first visible row. With the selection on nTop the grid's answer is
    // 0.
    ASSERT_EQ(grid.GetSelectedRow(), 0);
    pInfo->SendMessage(WM_KEYDOWN, VK_UP);
    EXPECT_EQ(pInfo->GetTopRow(), nTop - 1);
    EXPECT_EQ(grid.GetSelectedRow(), 0);
    // The wheel: only whole notches, a page each.
    pInfo->SendMessage(WM_VSCROLL, SB_THUMBPOSITION | (0 << 16));
    ASSERT_EQ(pInfo->GetTopRow(), 0);
    // The wheel's movement is in the high word. 60 is half of WHEEL_DELTA, so the list must stay
    // where it is.
    pInfo->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 60));
    EXPECT_EQ(pInfo->GetTopRow(), 0);
    pInfo->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-240)));
    EXPECT_EQ(pInfo->GetTopRow(), 5);
    // The thumb moves the list only when released.
    pInfo->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 2));
    EXPECT_EQ(pInfo->GetTopRow(), 5);
    pInfo->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 2));
    EXPECT_EQ(pInfo->GetTopRow(), 2);
}

TEST_F(SectorIdxInfoTest, RatioCellsShowTheirSignAndColourAndShrinkToDots)
{
    CTestSectorPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    CFIInfo* pInfo = Make<CFIInfo>(pPane, 1, 500, 300);
    ASSERT_NE(pInfo, nullptr);
    CSectorIdxInfoGrid& grid = pInfo->GetGrid();
    ASSERT_EQ(grid.FindColumnOfField(SECTOR_RATIO_FIELD), 3);
    // Expected colours are looked up in the window's own colour set by number, so the test does
    // not depend on the actual colour values.
    CColorSet* pColors = GetColorSetOf(pInfo);
    ASSERT_NE(pColors, nullptr);
    struct {
        int nField;
        const char* pszText;
        const char* pszShown;
        int nColor;
    } const cases[] = {
        {SECTOR_RATIO_FIELD, "0.00", "0.00", 21},
        {SECTOR_RATIO_FIELD, "--", "--", 21},
        {SECTOR_RATIO_FIELD, "1.25", "+1.25", 28},
        {SECTOR_RATIO_FIELD, "-0.50", "-0.50", 29},
        {kShareField, "3.20", "3.20", 21},
    };
    for (const auto& c : cases) {
        CString strShown;
        // Returns the colour and hands back the text to draw. Only a positive ratio is changed,
        // "1.25" to "+1.25"; zero and "--" share the plain colour.
        EXPECT_EQ(grid.GetRatioColor(c.nField, c.pszText, &strShown), pColors->GetColor(c.nColor)) << c.pszText;
        EXPECT_EQ(strShown, c.pszShown);
    }
    // The grid keeps each member's texts; a narrow cell shows "...".
    CStockKey* pKey = pInfo->GetPool().GetPoolStockKey(pInfo->GetMembers()[0]);
    ASSERT_NE(pKey, nullptr);
    CString strText;
    // The text is worked out afresh from the key and must equal the one the grid has cached for
    // that member.
    CSectorIdxInfoGrid::GetRatioFieldText(pKey, kShareField, strText);
    EXPECT_EQ(grid.GetCachedRatioText(kShareField, pKey), strText);
    CClientDC dc(&grid);
    CString strDrawn;
    // Four pixels cannot hold the text; strDrawn receives what was really drawn.
    grid.DrawRatioCell(&dc, pPane->m_data.GetFont(1), pKey, CRect(0, 0, 4, 20), kShareField, &strDrawn);
    EXPECT_EQ(strDrawn, "...");
    PumpUntilIdle();
    SaveWindowPng(pInfo->GetSafeHwnd(), "sector/idxinfo-ratio");
}

TEST_F(SectorIdxInfoTest, TheFIWindowTakesSlotOneItsTwoTabsAndReloadStartsAtTheFirstMember)
{
    CTestSectorPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    CFIInfo* pInfo = Make<CFIInfo>(pPane, 0, 500, 300);
    ASSERT_NE(pInfo, nullptr);
    pInfo->ShowTabs(TRUE);
    EXPECT_EQ(pInfo->GetTabs().GetTabCount(), 2);
    EXPECT_EQ(pInfo->GetColumnIds(), (std::vector<int>{2, 79, 199, 200}));
    pInfo->GetTabs().SetCurSel(1, FALSE);
    // The change of tab is handed on by a direct call. It stores the tab in the pane's settings
    // and swaps the columns.
    pInfo->OnTabSelChange();
    EXPECT_EQ(pPane->m_data.GetFITabType(), 1);
    EXPECT_EQ(pInfo->GetColumnIds(), (std::vector<int>{2, 158, 159, SECTOR_RATIO_FIELD}));
    const int nCount = static_cast<int>(pInfo->GetMembers().GetSize());
    ASSERT_GE(nCount, 2);
    // Makes the last member active first, so that Reload has to move the selection back and
    // rewrite the active symbol.
    pPane->m_data.SetActiveSymbolID(1, pInfo->GetMembers()[nCount - 1]);
    pInfo->Reload();
    EXPECT_EQ(pInfo->GetTopRow(), 0);
    EXPECT_EQ(pInfo->GetSelRow(), 0);
    EXPECT_EQ(pPane->m_data.GetActiveSymbolID(1), pInfo->GetMembers()[pInfo->GetGrid().MemberOfRow(0)]);
    // Printed, the grid lands where it stands: its header fill at the top left.
    CGridCanvas canvas(*pInfo);
    pInfo->Print(&canvas.dc, 1);
    CColorSet* pColors = GetColorSetOf(pInfo);
    ASSERT_NE(pColors, nullptr);
    // The canvas starts filled with RGB(1, 2, 3), so the header colour at this point can only come
    // from printing.
    EXPECT_EQ(canvas.dc.GetPixel(40, 3), pColors->GetColor(50));
    // The shipped pane holds its own windows hidden and empty.
    auto* pShipped = dynamic_cast<CSectorIdxInfo*>(pPane->GetDlgItem(SECTOR_IDXINFO_FI_ID));
    ASSERT_NE(pShipped, nullptr);
    EXPECT_FALSE(pShipped->IsWindowVisible());
    EXPECT_EQ(pShipped->GetMembers().GetSize(), 0);
    PumpUntilIdle();
    SaveWindowPng(pInfo->GetSafeHwnd(), "sector/idxinfo-fi");
}

TEST_F(SectorIdxInfoTest, ListChangesWhileHiddenWaitForTheNextShow)
{
    CTestSectorPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    CMainInfo* pInfo = Make<CMainInfo>(pPane, 0);
    ASSERT_NE(pInfo, nullptr);
    const int nCount = static_cast<int>(pInfo->GetMembers().GetSize());
    // Show tells the window that it is out of use, ShowWindow really hides it. On the way back
    // ShowWindow comes first, so the window is visible when Show(TRUE) carries out the waiting
    // refresh.
    pInfo->Show(FALSE);
    pInfo->ShowWindow(SW_HIDE);
    for (int nKind : {1, 2, 13}) {
        pInfo->OnDataNotify(nKind, nullptr);
        EXPECT_TRUE(pInfo->IsRefreshPending()) << nKind;
    }
    // The old members stay in place while the refresh waits.
    EXPECT_EQ(pInfo->GetMembers().GetSize(), nCount);
    pInfo->ShowWindow(SW_SHOW);
    pInfo->Show(TRUE);
    EXPECT_FALSE(pInfo->IsRefreshPending());
    EXPECT_EQ(pInfo->GetMembers().GetSize(), nCount);
    EXPECT_EQ(pInfo->GetGrid().GetRowCount(), nCount);
}

TEST_F(SectorIdxInfoTest, GridLinesFollowTheLineTypeAndNarrowTitlesShowDots)
{
    CTestSectorPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    CMainInfo* pInfo = Make<CMainInfo>(pPane, 1, 600, 300);
    ASSERT_NE(pInfo, nullptr);
    CSectorIdxInfoGrid& grid = pInfo->GetGrid();
    const COLORREF crLine = RGB(119, 120, 123);
    // The line type belongs to the shared system parameters, so it is put back after the loop for
    // the tests that follow.
    const int nOldType = GetSysParam()->GetGridLineType();
    struct {
        int nType;
        BOOL bHorizontal;
        BOOL bVertical;
    } const cases[] = {{1, TRUE, TRUE}, {2, FALSE, TRUE}, {0, FALSE, FALSE}};
    for (const auto& c : cases) {
        GetSysParam()->SetGridLineType(c.nType);
        // A new canvas for each type, so that no line drawn for an earlier type is left to be
        // read.
        CGridCanvas canvas(grid);
        grid.DrawTable(&canvas.dc);
        CRect rcCell;
        ASSERT_TRUE(grid.GetCellRect(1, 2, &rcCell));
        // The horizontal line lies in the cell's last pixel row, the vertical one just past its
        // right edge. Each is read away from where the two cross, so one cannot be mistaken for
        // the other.
        EXPECT_EQ(canvas.dc.GetPixel(rcCell.left + 2, rcCell.bottom - 1) == crLine, c.bHorizontal) << c.nType;
        EXPECT_EQ(canvas.dc.GetPixel(rcCell.right, rcCell.top + rcCell.Height() / 2) == crLine, c.bVertical)
            << c.nType;
    }
    GetSysParam()->SetGridLineType(nOldType);
    // The selected member's marker stands in the first column only.
    EXPECT_EQ(GetRowMarkText(&grid), ">>");
    EXPECT_GT(grid.MeasureColumn(2, "台積電"), grid.MeasureColumn(1, "台積電"));
}

TEST_F(SectorIdxInfoTest, TheBaseVolumeRatioIsTheMembersValueOverItsBaseStocksVolume)
{
    CTestSectorPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    CFIInfo* pInfo = Make<CFIInfo>(pPane, 1);
    ASSERT_NE(pInfo, nullptr);
    ASSERT_TRUE(pInfo->HasRatioColumn());
    ASSERT_NE(pInfo->GetBaseList(), nullptr);
    int nChecked = 0;
    for (int i = 0; i < pInfo->GetMembers().GetSize(); ++i) {
        CStockKey* pKey = pInfo->GetPool().GetPoolStockKey(pInfo->GetMembers()[i]);
        ASSERT_NE(pKey, nullptr);
        // A stock is its own base stock.
        int nPos = -1;
        pInfo->GetBaseTable().Lookup(pInfo->GetMembers()[i], nPos);
        CStockKey* pBase = nPos >= 0 ? pInfo->GetBaseList()->GetStockKey(nPos) : nullptr;
        double dValue = 0;
        CString strVolume;
        // The return value is the base stock's volume as a number. Without a base stock it is 0,
        // and the member is then expected to show "--".
        const int nVolume = pBase != nullptr ? pBase->GetFieldString(52, strVolume, 0) : 0;
        CString strText;
        const long nRatio = pInfo->CalcBaseVolumeRatio(pKey, &strText);
        if (!pKey->GetStockValue(dValue) || dValue <= 0 || nVolume <= 0) {
            EXPECT_EQ(strText, "--") << i;
            continue;
        }
        ASSERT_NE(pKey->GetSymbolType(), 16);
        const double dScale = pKey->GetSymbolType() == 3 || pKey->GetSymbolType() == 4 ? 1.0 : 10000.0;
        // The ratio is kept in millionths and cut off, not rounded; dividing by 10000 turns it
        // into percent. A value of 5,000,000 over a volume of 1,000 at scale 10,000 is 0.5, so
        // 500000 and "50.00".
        EXPECT_EQ(nRatio, static_cast<long>(dValue / (nVolume * dScale) * 1000000)) << i;
        CString strExpected;
        strExpected.Format("%.2f", nRatio / 10000.0);
        EXPECT_EQ(strText, strExpected) << i;
        ++nChecked;
    }
    // Members without a value or volume skip the formula, so at least one must have gone through
    // it.
    EXPECT_GT(nChecked, 0);
    CString strText;
    // Without a key the result is the smallest int, which no real ratio gives, so callers can tell
    // it from a ratio of 0.
    EXPECT_EQ(pInfo->GetRatioText(nullptr, 52, &strText), static_cast<int>(0x80000000));
    EXPECT_EQ(strText, "--");
}

TEST_F(SectorIdxInfoTest, OnlyAClickOnTheNameTextMakesTheMemberActive)
{
    CTestSectorPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    CMainInfo* pInfo = Make<CMainInfo>(pPane, 0, 600, 300);
    ASSERT_NE(pInfo, nullptr);
    CSectorIdxInfoGrid& grid = pInfo->GetGrid();
    CRect rcCell;
    ASSERT_TRUE(grid.GetCellRect(2, 0, &rcCell));
    const CString strBefore = pPane->m_data.GetActiveSymbolID(1);
    // Two pixels inside the right edge of the same name cell: the row is the same, only the text
    // is missed.
    const CPoint ptOff(rcCell.right - 2, rcCell.CenterPoint().y);
    const CPoint ptOn = NameTextPoint(grid, pPane, 2);
    // The pointer moves there before the button goes down, as with a real mouse, so the grid's
    // hover state already matches the point.
    const auto click = [&grid](CPoint pt) {
        grid.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
        grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    };
    click(ptOff);
    EXPECT_EQ(pPane->m_data.GetActiveSymbolID(1), strBefore);
    click(ptOn);
    // Visible row 2 is turned into a member position through the sort order before the symbols are
    // compared.
    EXPECT_EQ(pPane->m_data.GetActiveSymbolID(1), pInfo->GetMembers()[grid.MemberOfRow(2)]);
    EXPECT_EQ(pInfo->GetSelRow(), 2);
}

TEST_F(SectorIdxInfoTest, TheHoverFollowsNamesAndHeadersAndARightClickOnANameOpensTheMembersMenu)
{
    CTestSectorPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    CMainInfo* pInfo = Make<CMainInfo>(pPane, 0, 600, 300);
    ASSERT_NE(pInfo, nullptr);
    CSectorIdxInfoGrid& grid = pInfo->GetGrid();
    const CPoint ptName = NameTextPoint(grid, pPane, 2);
    CRect rcCell;
    ASSERT_TRUE(grid.GetCellRect(2, 1, &rcCell));
    const CPoint ptValue = rcCell.CenterPoint();
    ASSERT_TRUE(grid.GetCellRect(2, 0, &rcCell));
    const CPoint ptNameGap(rcCell.right - 2, rcCell.CenterPoint().y);
    CRect rcHeader;
    ASSERT_TRUE(grid.GetHeaderCellRect(1, &rcHeader));
    const auto move = [&grid](CPoint pt) { grid.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y)); };

    // Hover and tools as the pointer travels; the tips name the visible row.
    struct {
        CPoint point;
        int nHoverPos;
        int nHoverHeader;
        INT_PTR nTool;
    } const stops[] = {
        {rcHeader.CenterPoint(), -1, 1, -1},
        {ptName, 2, -1, 102},
        {ptValue, -1, -1, -1},
        {ptNameGap, -1, -1, 102},
    };
    for (const auto& stop : stops) {
        move(stop.point);
        EXPECT_EQ(grid.GetHoverPos(), stop.nHoverPos) << stop.point.x << "," << stop.point.y;
        EXPECT_EQ(grid.GetHotHeaderColumn(), stop.nHoverHeader) << stop.point.x << "," << stop.point.y;
        TOOLINFO info {};
        // The virtual function is called through CWnd and still reaches the grid's own version.
        EXPECT_EQ(static_cast<CWnd&>(grid).OnToolHitTest(stop.point, &info), stop.nTool);
        if (stop.nTool >= 0) {
            EXPECT_EQ(info.lpszText, LPSTR_TEXTCALLBACK);
            EXPECT_EQ(CRect(info.rect).top, grid.GetHeaderHeight() + 2 * grid.GetRowHeight());
        }
    }

    // A right click on the hovered name: the main window's symbol menu for
    // the member (from the shipped configuration, under this program's
    // name), ending in add-to-list, which then takes that member.
    const CString strRoot = GetAppPaths()->GetRootFolder();
    // The menu's configuration is looked up under the root folder, so the root is pointed at a
    // writable one to put a copy there and set back after the clicks.
    GetAppPaths()->SetRootFolder(ZulWritableRootWindows());
    CString strConfig = GetProgramBaseName() + ".XML";
    strConfig.MakeUpper();
    std::filesystem::copy_file(ZulFindInstallFile("ZULKOR.XML"), ZulWritableRoot() + "/" + strConfig.GetString(),
        std::filesystem::copy_options::overwrite_existing);
    std::vector<UINT> lastItems;
    // A menu would otherwise wait for input. This notes the ID of its last item, or 0 when there
    // is no item, and closes it with nothing chosen. Requests of other kinds are left unanswered.
    // lastItems is declared first because the responder writes to it.
    CScopedModalResponder answer([&lastItems](const CModalRequest& request, INT_PTR* pResult) {
        if (request.kind != ZUL_MODAL_MENU)
            return false;
        auto* pBar = dynamic_cast<CXTPCommandBar*>(CWnd::FromHandlePermanent(request.hwnd));
        const int nCount = pBar != nullptr ? pBar->GetControlCount() : 0;
        lastItems.push_back(nCount > 0 ? static_cast<UINT>(pBar->GetControl(nCount - 1)->GetID()) : 0);
        *pResult = 0;
        return true;
    });
    const auto rightClick = [&grid](CPoint pt) {
        // WM_CONTEXTMENU carries screen coordinates. The point is a copy, so the caller's stays in
        // client coordinates.
        grid.ClientToScreen(&pt);
        grid.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(grid.GetSafeHwnd()), MAKELPARAM(pt.x, pt.y));
    };
    move(ptName);
    rightClick(ptName);
    ASSERT_EQ(lastItems.size(), 1u);
    EXPECT_EQ(lastItems[0], static_cast<UINT>(SECTOR_CMD_ADDTOLIST));
    CString strID;
    pInfo->GetPool().GetPoolStockKey(pInfo->GetMembers()[grid.MemberOfRow(2)])->GetID(strID, 0);
    EXPECT_EQ(pPane->GetMenuSymbol(), strID);
    // Off the name the click goes on to the pane, whose menu is its own.
    move(ptNameGap);
    rightClick(ptNameGap);
    ASSERT_EQ(lastItems.size(), 2u);
    EXPECT_NE(lastItems[1], static_cast<UINT>(SECTOR_CMD_ADDTOLIST));
    // A 0 would mean a menu without items, so this shows that the pane's menu had some.
    EXPECT_NE(lastItems[1], 0u);
    GetAppPaths()->SetRootFolder(strRoot);

    // Leaving the grid drops the underline and the hovered header.
    move(ptName);
    ASSERT_EQ(grid.GetHoverPos(), 2);
    ::SetCursorPos(2000, 2000);
    // The cursor now stands outside the 900 by 700 parent, so its real position agrees with the
    // leave message.
    grid.SendMessage(WM_MOUSELEAVE);
    EXPECT_EQ(grid.GetHoverPos(), -1);
}
