/*
 * Turns the credit positions held by COrderHelper into report rows and keeps their live cells in
 * step with the quotes. FillRecords imports each position into a COrder, finds its stock key in
 * the pool and lets the kind's MakeRow build the record. Later quotes reach the rows through
 * UpdateRows, for one key or for the whole list. The two kinds at the end supply columns, tags,
 * query codes and a record class whose cell order must match the columns.
 */
#include "trade/reports/FinanceQueryData.h"

#include "base/MainWindow.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockkeyPoolMgr.h"
#include "outside/muTrade/OrderHelper.h"
#include "outside/muTrade/OrderUtil.h"
#include "platform/kit/XTPReportRecords.h"
#include "trade/reports/AuthMatchReportCtrl.h"
#include "trade/reports/FinanceQueryRec.h"
#include "trade/viewbase/MutReportCol.h"

namespace {

// nItem is the index of the record cell that the column shows, so the numbers used below follow
// the order in which the record constructors add their cells.
COLUMNDESC Column(int nItem, UINT nCaptionID, int nAlignment)
{
    return { RUNTIME_CLASS(CMutReportCol), nItem, nCaptionID, 80, -1, true, nAlignment, false, true, true };
}

const UINT kTitle = 50140;
const CMatchListColors kFinanceColors = { 161, 159, 160, 162, 163, 164, { 151, 152, 153, 154, 155, 156, 157, 158 } };

BOOL IsGroupRow(const COrder& order)
{
    return order.GetOrderType() == 3 || order.GetOrderType() == 6;
}

} // namespace

CFinanceQueryData::CFinanceQueryData(CAuthMatchReportCtrl* pReport, CReportFonts* pFonts, const char* pszKind,
    std::vector<COLUMNDESC> columns, std::vector<std::string> tags)
    : CFinanceQueryData(pReport, pFonts, pszKind, std::move(columns), std::move(tags), kTitle, kFinanceColors)
{
}

CFinanceQueryData::CFinanceQueryData(CAuthMatchReportCtrl* pReport, CReportFonts* pFonts, const char* pszKind,
    std::vector<COLUMNDESC> columns, std::vector<std::string> tags, UINT nTitleID, const CMatchListColors& colors)
    : CMatchListData(pReport, pFonts, pszKind, std::move(columns), nTitleID, colors)
    , m_tags(std::move(tags))
{
}

std::vector<std::string> CFinanceQueryData::GetColumnTags()
{
    return m_tags;
}

BOOL CFinanceQueryData::FillRecords(COrderHelper* pHelper, CStockkeyPoolMgr* pPool, ColorSchemePtr pColors)
{
    // A missing helper and a missing credit view both end in NULL here, so one test covers them.
    // Rows are appended; nothing here empties the report first.
    CCreditVector* pCredits = pHelper != NULL ? pHelper->ViewLayoutCredit() : NULL;
    if (m_pReport == NULL || m_pReport->GetSafeHwnd() == NULL || pCredits == NULL)
        return FALSE;
    IMainWindow* pFrame = GetMainWindowOf(m_pReport);
    // Without a main window the kind falls to 0, which makes the rows count in lots instead of
    // shares.
    const int nSalesMenuKind = pFrame != NULL ? pFrame->GetSalesMenuType() : 0;
    for (const CCredit& credit : *pCredits) {
        COrder order;
        if (!order.ImportOrder(credit))
            continue;
        // Credit positions are the securities market's, counted in its lots.
        order.SetMarket(MUT_MARKET_STOCK);
        // Without a pool the key stays NULL: the row is still made, but its price shows dashes and
        // UpdateRows skips it.
        CStockKey* pKey = NULL;
        if (pPool != NULL) {
            pPool->AddPoolStockKey(order.GetSymbol(), FALSE, TRUE, TRUE);
            pKey = pPool->GetPoolStockKey(order.GetSymbol());
        }
        m_pReport->AddRecord(MakeRow(order, pKey, pColors, nSalesMenuKind));
    }
    return TRUE;
}

BOOL CFinanceQueryData::OnQuoteUpdate(COrderHelper*, CStockkeyPoolMgr* pPool, CString strSymbol, ColorSchemePtr)
{
    if (m_pReport == NULL || m_pReport->GetSafeHwnd() == NULL || strSymbol.IsEmpty() || pPool == NULL
        || m_pReport->GetRecords()->GetCount() == 0)
        return FALSE;
    CStockKey* pKey = pPool->GetPoolStockKey(strSymbol);
    // UpdateRows reads NULL as all rows, so an unknown symbol has to stop here.
    if (pKey == NULL)
        return FALSE;
    pKey->UpdateQuote();
    return UpdateRows(pKey);
}

BOOL CFinanceQueryData::OnQuoteRefresh(COrderHelper*, CStockkeyPoolMgr*, ColorSchemePtr)
{
    if (m_pReport == NULL || m_pReport->GetSafeHwnd() == NULL)
        return FALSE;
    return UpdateRows(NULL);
}

// Returns TRUE when at least one row was updated. m_pReport is used unchecked, so callers test it
// first.
BOOL CFinanceQueryData::UpdateRows(CStockKey* pOnly)
{
    BOOL bChanged = FALSE;
    CXTPReportRecords* pRecords = m_pReport->GetRecords();
    for (int i = 0; i < pRecords->GetCount(); ++i) {
        auto* pRecord = DYNAMIC_DOWNCAST(CFinanceQueryRec, pRecords->GetAt(i));
        // Keys are compared by pointer, so a row follows pOnly only if it was built with that same
        // key object.
        if (pRecord == NULL || IsGroupRow(*pRecord->GetOrder()) || pRecord->GetStockKey() == NULL
            || (pOnly != NULL && pRecord->GetStockKey() != pOnly))
            continue;
        // For a single key OnQuoteUpdate has already done this. A full refresh does it row by row,
        // so rows sharing a key repeat it.
        if (pOnly == NULL)
            pRecord->GetStockKey()->UpdateQuote();
        pRecord->UpdateLive();
        bChanged = TRUE;
    }
    if (bChanged)
        m_pReport->RedrawControl();
    return bChanged;
}

// Columns and tags run in parallel, nine of each. Items 7 and 8 are the live ratio and price, the
// indexes CFinanceQueryPreRec gives its base class, so a column put before them changes both
// places.
CFinanceQueryPreData::CFinanceQueryPreData(CAuthMatchReportCtrl* pReport, CReportFonts* pFonts)
    : CFinanceQueryData(pReport, pFonts, "CFinanceQueryPreData",
          { Column(0, 50150, DT_LEFT), Column(1, 50151, DT_CENTER), Column(2, 50051, DT_RIGHT),
              Column(3, 50154, DT_CENTER), Column(4, 50155, DT_RIGHT), Column(5, 50156, DT_RIGHT),
              Column(6, 50157, DT_RIGHT), Column(7, 50158, DT_RIGHT), Column(8, 50159, DT_RIGHT) },
          { "ID", "TYPE", "AMOUNT", "BIDDATE", "COLLATERAL", "GUARANTEE", "PREPRESERVERATIO", "PRESERVERATIO",
              "PRICE" })
{
}

std::vector<std::string> CFinanceQueryPreData::GetQueryCodes() const
{
    return { "F031", "F040", "F023" };
}

CXTPReportRecord* CFinanceQueryPreData::MakeRow(
    const COrder& order, CStockKey* pKey, ColorSchemePtr pColors, int nSalesMenuKind)
{
    return new CFinanceQueryPreRec(&order, pKey, std::move(pColors), nSalesMenuKind);
}

// The price at item 3 moves the later items up by one, so the live cells are 8 and 9.
// PRESERVERATIO tags the server's ratio here, but the live ratio in the list kind.
CFinanceDetailPreData::CFinanceDetailPreData(CAuthMatchReportCtrl* pReport, CReportFonts* pFonts)
    : CFinanceQueryData(pReport, pFonts, "CFinanceDetailPreData",
          { Column(0, 50150, DT_LEFT), Column(1, 50151, DT_CENTER), Column(2, 50051, DT_RIGHT),
              Column(3, 50153, DT_RIGHT), Column(4, 50154, DT_CENTER), Column(5, 50155, DT_RIGHT),
              Column(6, 50156, DT_RIGHT), Column(7, 50157, DT_RIGHT), Column(8, 50158, DT_RIGHT),
              Column(9, 50159, DT_RIGHT) },
          { "ID", "TYPE", "MATCHVOL", "MATCHPRICE", "MATCHDATE", "COLLATERAL", "GUARANTEE", "PRESERVERATIO",
              "REFERPRESERVERATIO", "RTPRICE" })
{
}

std::vector<std::string> CFinanceDetailPreData::GetQueryCodes() const
{
    return { "F031", "F040", "F024" };
}

CXTPReportRecord* CFinanceDetailPreData::MakeRow(
    const COrder& order, CStockKey* pKey, ColorSchemePtr pColors, int nSalesMenuKind)
{
    return new CFinanceDetailPreRec(&order, pKey, std::move(pColors), nSalesMenuKind);
}
