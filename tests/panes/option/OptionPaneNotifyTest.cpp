/*
 * Feeds quotes and table notices to the quote hub and checks what reaches the option pane: a held
 * redraw, a marked cell, an invalid region or a wider column. The messages are sent, not posted,
 * so their effect can be read as soon as the call returns. Tests that look at invalid regions must
 * do so before messages are pumped again, since painting would clear them.
 */
#include "panes/option/OptionPaneWnd.h"

#include "outside/ZNProxy/ZNOptionInfoNotice.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockConstants.h"
#include "panes/option/OptionModeData.h"
#include "panes/option/calc/CalcFieldService.h"
#include "platform/user/ModalResponder.h"
#include "tests/panes/option/OptionPaneFixture.h"
#include "tests/panes/quote/TradeRecord.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>

namespace {

using zultest::CTestOptionPane;
using OptionPaneNotifyTest = zultest::COptionPaneFixture;

// The (line, column) cells of the table its update region holds.
std::set<std::pair<int, int>> PendingCells(COptionQuoteTableWnd* pTable, int nLines)
{
    std::set<std::pair<int, int>> cells;
    // GetUpdateRgn copies into a region that already exists, so an empty one is made first and
    // deleted at the end.
    HRGN hRegion = ::CreateRectRgn(0, 0, 0, 0);
    // FALSE asks for no background erase, and reading the region does not validate it, so the
    // pending paint stays pending.
    if (::GetUpdateRgn(pTable->GetSafeHwnd(), hRegion, FALSE) != NULLREGION) {
        for (int nLine = 0; nLine < nLines; ++nLine) {
            for (int nCol = 0; nCol < pTable->GetColumnCount(); ++nCol) {
                CRect rc;
                // A cell counts when its centre is in the region, so a neighbour touched merely
                // along its border is left out. Cells without a rectangle are skipped.
                if (pTable->GetCellRect(nLine, nCol, &rc) && ::PtInRegion(hRegion, rc.CenterPoint().x, rc.CenterPoint().y))
                    cells.insert({nLine, nCol});
            }
        }
    }
    ::DeleteObject(hRegion);
    return cells;
}

// Runs DURING while the pane's context menu is open, then closes it.
void WhileTheMenuIsOpen(CWnd* pPane, const std::function<void()>& during)
{
    // The callback runs inside the SendMessage below, while the pane is still held by its menu;
    // answering 0 then closes the menu with no command chosen.
    CScopedModalResponder answer([&](const CModalRequest& request, INT_PTR* pResult) {
        if (request.kind != ZUL_MODAL_MENU)
            return false;
        during();
        *pResult = 0;
        return true;
    });
    CRect rc;
    pPane->GetClientRect(&rc);
    // Four pixels in from the bottom right corner, so the point is inside the client area at any
    // usual pane size.
    CPoint point(rc.right - 4, rc.bottom - 4);
    pPane->ClientToScreen(&point);
    pPane->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pPane->GetSafeHwnd()), MAKELPARAM(point.x, point.y));
}

} // namespace

// HasChangedField is static and needs no window, hence a plain TEST without the desktop.
TEST(OptionPaneChangedFieldTest, OnlyATickRecordThatBringsTheFieldHasItChanged)
{
    ZNSymbolNotify trade = zultest::TradeRecord("TXO", 100);
    ZNSymbolNotify bid = trade;
    // Both records carry the same prices; the mask alone tells which fields the record brings.
    // With just the bid bit set, the last price counts as unchanged although the record still
    // holds a value for it.
    bid.m_dwMask = ZNFieldBit(ZNF_BID1);
    const struct {
        int nKind;
        const ZNSymbolNotify* pRecord;
        int nField;
        BOOL bChanged;
    } cases[] = {
        {ZNS_SymbolTick, &trade, MU_FIELD_LAST, TRUE},
        {ZNS_SymbolTick, &bid, MU_FIELD_LAST, FALSE},
        {ZNS_SymbolTick, &bid, MU_FIELD_BID1, TRUE},
        {ZNS_SymbolChange, &trade, MU_FIELD_LAST, FALSE},
        {ZNS_SymbolTick, nullptr, MU_FIELD_LAST, FALSE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(COptionPaneWnd::HasChangedField(c.nKind, c.pRecord, c.nField), c.bChanged) << c.nKind << "/" << c.nField;
}

TEST_F(OptionPaneNotifyTest, AQuoteDuringTheMenuOrAColumnDragWaitsForItsRedraw)
{
    CTestOptionPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    const CHAINGROUP* pGroup = pPane->GetCurGroup();
    // The row after the top one is on view, so a quote for its series has a cell to redraw.
    const SERIESREC* pSeries = pGroup->calls[static_cast<size_t>(pGroup->nTopRow + 1)];
    CStockKey* pKey = pPane->GetSeriesPool()->GetPoolStockKey(pSeries->szSymbol);
    ASSERT_NE(pKey, nullptr);
    int nPrice = pKey->GetField(MU_FIELD_LAST);
    // Each call raises the price by 10, so every quote is a real change, and nPrice keeps the last
    // price sent for the comparison with the key. The record can live on the stack because
    // SendMessage returns after it has been handled.
    auto trade = [&] {
        nPrice += 10;
        ZNSymbolNotify record = zultest::TradeRecord(pSeries->szSymbol, nPrice);
        m_hub.SendMessage(WM_ZUL_QUOTEDATA, ZNS_SymbolTick, reinterpret_cast<LPARAM>(&record));
    };
    BOOL bBusyInMenu = FALSE;
    BOOL bPendingInMenu = FALSE;
    // The flags are copied out within the callback: once the menu ends the pane redraws and both
    // are cleared.
    WhileTheMenuIsOpen(pPane, [&] {
        bBusyInMenu = pPane->IsBusy() && pPane->IsPagingPaused();
        trade();
        bPendingInMenu = pPane->IsRedrawPending();
    });
    EXPECT_TRUE(bBusyInMenu);
    EXPECT_TRUE(bPendingInMenu) << "the menu held the redraw";
    EXPECT_EQ(pKey->GetField(MU_FIELD_LAST), nPrice) << "the key took the quote all the same";
    EXPECT_FALSE(pPane->IsBusy());
    EXPECT_FALSE(pPane->IsRedrawPending()) << "the menu's end redrew everything";
    EXPECT_TRUE(pPane->IsCellMarked(TRUE, 1, 2));

    // A column border drag (8064 with state 1, then 0) holds the feed's redraws.
    auto drag = [&](int nState) {
        // The notification is built as the puts' table would send it, with nWidth carrying the
        // drag state instead of a width.
        NMTABLECELL info {};
        info.hdr.hwndFrom = pPane->GetTable(FALSE)->GetSafeHwnd();
        info.hdr.idFrom = COptionQuoteTableWnd::kPutTableID;
        info.hdr.code = TABLE_NOTIFY_COLUMNDRAG;
        info.nWidth = nState;
        pPane->SendMessage(WM_NOTIFY, COptionQuoteTableWnd::kPutTableID, reinterpret_cast<LPARAM>(&info));
    };
    drag(1);
    trade();
    EXPECT_TRUE(pPane->IsRedrawPending());
    drag(0);
    // Cleared by hand so that the last quote is judged alone: if the drag still held the redraws,
    // that quote would set the flag again.
    pPane->SetRedrawPending(FALSE);
    trade();
    EXPECT_FALSE(pPane->IsRedrawPending());
}

TEST_F(OptionPaneNotifyTest, AnOptionTableNoticeRedrawsTheComputedColumnsOfTheRowsShown)
{
    // An empty title list keeps the pane's own columns. The last case sends a notice that would
    // redraw, but to columns without fields 137 and 142, so nothing may become invalid.
    struct {
        const char* pszCase;
        short nTable;
        std::vector<UINT> titles;
        BOOL bRedrawn;
    } const cases[] = {
        {"table 14", ZN_INFO_OPTION_FIGURES, {}, TRUE},
        {"table 15", ZN_INFO_OPTION_VOLATILITY, {}, TRUE},
        {"table 13", 13, {}, FALSE},
        {"table 16", 16, {}, FALSE},
        {"only the inner value and field 141", ZN_INFO_OPTION_FIGURES, {48, 114, 141}, FALSE},
    };
    for (const auto& c : cases) {
        CTestOptionPane* pPane = Open(1, 1, 400, [&](CTestOptionPane* p) {
            if (c.titles.empty())
                return;
            CUIntArray titles;
            for (UINT n : c.titles)
                titles.Add(n);
            p->m_data.SetTitleIDs(titles);
        });
        ASSERT_NE(pPane, nullptr);
        // Lets all pending painting finish, so any region found later comes from the notice.
        PumpUntilIdle();
        // The rows really filled are the smaller of what fits and what is left below the first
        // line: with 10 visible, 40 lines and the first at 35, it is 5.
        const int nRows = std::min(pPane->GetVisibleRows(), pPane->GetLineCount() - pPane->GetFirstLine());
        auto delta = [pPane] {
            CString str;
            pPane->GetFieldService(TRUE)->GetFieldText(pPane->GetRowKey(0), 137, str);
            return str;
        };
        const CString strDelta = delta();
        // lParam points at the number of the table that changed.
        m_hub.SendMessage(WM_ZUL_QUOTEDATA, ZNS_InfoDataChange, reinterpret_cast<LPARAM>(&c.nTable));
        EXPECT_EQ(delta(), strDelta) << c.pszCase << ": worked out again on the same prices";
        for (BOOL bCall : {TRUE, FALSE}) {
            // The cells expected are every filled row of the columns with field 137 or 142, and
            // none when the table does not concern the pane.
            std::set<std::pair<int, int>> expected;
            for (int nCol = 0; c.bRedrawn && nCol < pPane->GetTable(bCall)->GetColumnCount(); ++nCol) {
                const int nField = pPane->GetColumnField(nCol);
                for (int nLine = 0; (nField == 137 || nField == 142) && nLine < nRows; ++nLine)
                    expected.insert({nLine, nCol});
            }
            // One line more than the filled rows is looked at, so an invalid cell just beneath
            // them shows up as an extra entry.
            EXPECT_EQ(PendingCells(pPane->GetTable(bCall), nRows + 1), expected) << c.pszCase << (bCall ? " calls" : " puts");
        }
        pPane->DestroyWindow();
    }
}

// A put whose price grows a digit in the day widens its columns on both
// sides: the 成交 cell is never cut.
TEST_F(OptionPaneNotifyTest, APriceThatOutgrowsItsColumnWidensIt)
{
    CTestOptionPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    const CHAINGROUP* pGroup = pPane->GetCurGroup();
    const SERIESREC* pSeries = pGroup->puts[static_cast<size_t>(pGroup->nTopRow + 1)];
    // The column is found by its field, so the test does not depend on the order of the titles.
    int nCol = 0;
    while (nCol < pPane->GetColumnCount() && pPane->GetColumnField(nCol) != MU_FIELD_LAST)
        ++nCol;
    ASSERT_LT(nCol, pPane->GetColumnCount());
    const int nBefore = pPane->GetTable(FALSE)->GetColumn(nCol)->nWidth;
    ZNSymbolNotify record = zultest::TradeRecord(pSeries->szSymbol, 1234560);
    m_hub.SendMessage(WM_ZUL_QUOTEDATA, ZNS_SymbolTick, reinterpret_cast<LPARAM>(&record));
    CClientDC dc(pPane);
    // Measured after the quote, so the result takes in the new price.
    const int nNeeded = pPane->GetDataColumnWidth(&dc, MU_FIELD_LAST);
    // Makes sure the price was too wide for the old column; otherwise the checks below would pass
    // without any widening.
    EXPECT_GT(nNeeded, nBefore) << "the price is wider than the column was";
    for (BOOL bCall : {FALSE, TRUE})
        EXPECT_GE(pPane->GetTable(bCall)->GetColumn(nCol)->nWidth, nNeeded) << (bCall ? "call" : "put");
}
