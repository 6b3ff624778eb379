/*
 * Fills a report with one row per futures or options order that the helper's by-time layout
 * returns. Columns, colours and the live cell go to CMatchListData, whose shared code restores the
 * layout and pushes quotes into the rows. FillRecords supplies the rows, each tied to one quote
 * key or, for a combination order, two.
 */
#include "trade/reports/MatchFutOptQueryData.h"

#include "outside/muTrade/OrderHelper.h"
#include "panes/reports/MatchFutOptQueryRec.h"
#include "trade/reports/AuthMatchReportCtrl.h"

namespace {

const int kPriceItem = 12;
const int kPriceField = 48;
const int kCellColor = 170;
const CMatchListColors kFutOptColors = { 172, 173, 174, 175, 176, 177,
    { kCellColor, kCellColor, kCellColor, kCellColor, kCellColor, kCellColor, kCellColor, kCellColor } };

} // namespace

CMatchFutOptQueryData::CMatchFutOptQueryData(CAuthMatchReportCtrl* pReport, CReportFonts* pFonts)
    : CMatchListData(pReport, pFonts, "CMatchFutOptQueryData",
          { ListColumn(0, 50220, DT_CENTER), ListColumn(1, 50221, DT_LEFT), ListColumn(2, 50222, DT_LEFT),
              ListColumn(3, 50223, DT_CENTER), ListColumn(4, 50224, DT_CENTER), ListColumn(5, 50225, DT_CENTER),
              ListColumn(6, 50226, DT_RIGHT), ListColumn(7, 50227, DT_RIGHT), ListColumn(8, 50228, DT_CENTER),
              ListColumn(9, 50229, DT_RIGHT), ListColumn(10, 50230, DT_RIGHT), ListColumn(11, 50231, DT_RIGHT),
              ListColumn(12, 50232, DT_RIGHT), ListColumn(13, 50233, DT_CENTER) },
          50219, kFutOptColors)
{
    // UpdateLiveRows copies quote field 48 into item 12 and into the order's m_dPrice2; no other
    // cell of a row follows the quote.
    m_liveCells = { { kPriceItem, kPriceField } };
}

BOOL CMatchFutOptQueryData::FillRecords(COrderHelper* pHelper, CStockkeyPoolMgr* pPool, ColorSchemePtr pColors)
{
    CGroupOrderVector orders;
    if (m_pReport == NULL || m_pReport->GetSafeHwnd() == NULL || pHelper == NULL
        || !pHelper->ViewLayoutAuthMatch(MUT_LAYOUT_BYTIME, 1, 0, orders))
        return FALSE;
    for (const CGroupOrder& group : orders) {
        COrder order;
        // A row needs its symbol's quote: one without a symbol is left out.
        if (group.order.GetSymbol().IsEmpty() || !order.ImportOrder(group))
            continue;
        // Stays NULL unless IsComboOrder accepts the order; then a missing second symbol drops the
        // whole row.
        CStockKey* pKey2 = NULL;
        if (CMatchFutOptQueryRec::IsComboOrder(order.m_nDeal)) {
            if (order.GetSymbol2().IsEmpty())
                continue;
            pKey2 = PoolKey(pPool, order.GetSymbol2());
        }
        m_pReport->AddRecord(new CMatchFutOptQueryRec(&order, PoolKey(pPool, order.GetSymbol()), pKey2, pColors));
    }
    // TRUE means the layout was read, even when no order gave a row.
    return TRUE;
}
