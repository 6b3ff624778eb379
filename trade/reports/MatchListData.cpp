/*
 * Holds what the list kinds of the match report share, and three of those kinds. A kind passes its
 * name, columns, title and colours to the constructor, names the cells that follow the quote in
 * m_liveCells and adds its rows in FillRecords. The base restores and saves the column layout in
 * the host view's layout text, under the kind's name. Quotes reach the rows through
 * UpdateLiveRows, which works on the CStockKey each row got from PoolKey when it was filled.
 */
#include "trade/reports/MatchListData.h"

#include "base/MainWindow.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockkeyPoolMgr.h"
#include "outside/muTrade/OrderHelper.h"
#include "panes/reports/MatchQueryRec.h"
#include "panes/reports/MatchSortRec.h"
#include "panes/reports/MatchTradeMergerRec.h"
#include "platform/kit/XTPReportRecordItemNumber.h"
#include "platform/kit/XTPReportRecords.h"
#include "trade/reports/AuthMatchReportCtrl.h"
#include "trade/reports/ReportLayoutTags.h"
#include "trade/reports/ReportViewBase.h"
#include "trade/reports/ZulReportPaintManager.h"
#include "trade/viewbase/MutReportCol.h"

#include <cstdlib>

namespace {

// The result of GetFieldString that UpdateLiveRows takes as "no value".
const int kNoValue = static_cast<int>(0x80000000);
const int kPriceField = 48;
const int kChangeField = 78;

// Rows of the helper's order groups take no quotes.
BOOL IsGroupRow(const COrder& order)
{
    return order.GetOrderType() == 3 || order.GetOrderType() == 6;
}

const CMatchListColors kSortColors = { 17, 15, 16, 18, 19, 20, { 7, 8, 9, 10, 11, 12, 13, 14 } };
const CMatchListColors kQueryColors = { 54, 52, 53, 55, 56, 57, { 44, 45, 46, 47, 48, 49, 50, 51 } };
const CMatchListColors kMergerColors = { 75, 73, 74, 76, 77, 78, { 65, 66, 67, 68, 69, 70, 71, 72 } };

} // namespace

COLUMNDESC CMatchListData::ListColumn(int nItem, UINT nCaptionID, int nAlignment, int nWidth)
{
    return { RUNTIME_CLASS(CMutReportCol), nItem, nCaptionID, nWidth, -1, true, nAlignment, false, true, true };
}

// Adds the symbol to the pool before asking for its key, and gives NULL without a pool or a
// symbol. A row with a NULL key is still shown, but UpdateLiveRows skips it.
CStockKey* CMatchListData::PoolKey(CStockkeyPoolMgr* pPool, const CString& strSymbol)
{
    if (pPool == NULL || strSymbol.IsEmpty())
        return NULL;
    pPool->AddPoolStockKey(strSymbol, FALSE, TRUE, TRUE);
    return pPool->GetPoolStockKey(strSymbol);
}

// The kind's name is more than a label: it marks the saved layout segment and selects the column
// tags, so changing it loses touch with layouts already saved.
CMatchListData::CMatchListData(CAuthMatchReportCtrl* pReport, CReportFonts* pFonts, const char* pszKind,
    std::vector<COLUMNDESC> columns, UINT nTitleID, const CMatchListColors& colors)
    : CReportDataBase(pReport, pFonts)
    , m_strKind(pszKind)
    , m_columns(std::move(columns))
    , m_nTitleID(nTitleID)
    , m_colors(colors)
{
}

// The host is the report's grandparent window, not its parent. The result is NULL before the
// report has a window or when that grandparent is no CReportViewBase, and callers have to allow
// for this.
CReportViewBase* CMatchListData::GetHost() const
{
    if (m_pReport == NULL || m_pReport->GetSafeHwnd() == NULL)
        return NULL;
    CWnd* pWindow = m_pReport->GetParent();
    return pWindow != NULL ? dynamic_cast<CReportViewBase*>(pWindow->GetParent()) : NULL;
}

// Replaces this kind's part of the host's layout text, since several kinds can keep segments in
// it. The closing mark is a slash and the name, such as /CMatchQueryData, and InitColumns must
// look for the same pair.
void CMatchListData::SaveLayout()
{
    CReportViewBase* pHost = GetHost();
    if (pHost == NULL)
        return;
    const std::string strClose = "/" + m_strKind;
    pHost->SetLayoutText(MergeLayoutSegment(pHost->GetLayoutText(),
        MakeLayoutSegment(m_strKind, strClose, GetColumnTags()), m_strKind, strClose));
}

CString CMatchListData::GetTitle()
{
    CString str;
    str.LoadString(m_nTitleID);
    return str;
}

// Takes effect only once InitPaintManager has set the CZulReportPaintManager; with another paint
// manager the cast fails and nothing changes.
void CMatchListData::ApplyColors(ColorSchemePtr pColors)
{
    if (m_pReport == NULL || m_pReport->GetSafeHwnd() == NULL || !pColors)
        return;
    auto* pPaint = dynamic_cast<CZulReportPaintManager*>(m_pReport->GetPaintManager());
    if (pPaint == NULL)
        return;
    pPaint->m_clrCaptionText.SetCustomValue(pColors->GetColor(m_colors.nHeaderText));
    pPaint->SetHeaderColors(pColors->GetColor(m_colors.nHeaderTop), pColors->GetColor(m_colors.nHeaderBottom));
    pPaint->SetDividerColor(pColors->GetColor(m_colors.nSeparator));
    pPaint->SetRowColors(pColors->GetColor(m_colors.nEvenRow), pColors->GetColor(m_colors.nOddRow));
}

// Maps a summary text to its colour. IDs 50011 to 50014 use entries 0 to 3; 50015 and 50016 have a
// pair each, positive first. So 50012 gives entry 1, and 50016 with a negative value gives 4 + 2 +
// 1 = 7, the last of the eight. Other IDs get colour 1.
COLORREF CMatchListData::GetSummaryColor(UINT nID, ColorSchemePtr pColors, BOOL bPositive)
{
    // Without a scheme the colours come from a default one, so the function needs no NULL result.
    const CReportColorScheme scheme = pColors ? *pColors : CReportColorScheme();
    if (nID >= 50011 && nID <= 50014)
        return scheme.GetColor(m_colors.anSummary[nID - 50011]);
    if (nID == 50015 || nID == 50016)
        return scheme.GetColor(m_colors.anSummary[4 + 2 * (nID - 50015) + (bPositive ? 0 : 1)]);
    return scheme.GetColor(1);
}

std::vector<std::string> CMatchListData::GetColumnTags()
{
    return GetReportColumnTags(m_strKind);
}

BOOL CMatchListData::InitPaintManager()
{
    if (m_pReport == NULL)
        return FALSE;
    m_pReport->SetPaintManager(new CZulReportPaintManager());
    return TRUE;
}

// Swaps between two parallel sets of captions, 50051 to 50054 and 50056 to 50059. With a nonzero
// menu kind 50053 becomes 50058, and with kind 0 it turns back into 50053. An ID already in the
// right set is returned as it is, so repeated calls do no harm.
UINT CMatchListData::SalesCaption(UINT nCaptionID, int nSalesMenuKind)
{
    if (nSalesMenuKind == 0 && nCaptionID >= 50056 && nCaptionID <= 50059)
        return nCaptionID - 5;
    if (nSalesMenuKind != 0 && nCaptionID >= 50051 && nCaptionID <= 50054)
        return nCaptionID + 5;
    return nCaptionID;
}

// Builds the columns anew from m_columns and the saved layout. Visibility has to be settled before
// the columns are created, and the sort applied after they exist.
BOOL CMatchListData::InitColumns()
{
    if (m_pReport == NULL || m_pReport->GetSafeHwnd() == NULL)
        return FALSE;
    const std::vector<std::string> tags = GetColumnTags();
    // With no host or no saved segment, every column is shown and the sort stays at its starting
    // value of -1.
    std::vector<BOOL> visible(tags.size(), TRUE);
    std::pair<int, int> sort(-1, 0);
    if (CReportViewBase* pHost = GetHost()) {
        auto [segment, nAt] = FindLayoutSegment(pHost->GetLayoutText(), m_strKind, "/" + m_strKind);
        if (nAt != std::string::npos) {
            visible = ParseLayoutVisibility(segment, tags);
            sort = ParseLayoutSort(segment, tags);
        }
    }
    IMainWindow* pFrame = GetMainWindowOf(m_pReport);
    for (size_t i = 0; i < m_columns.size(); ++i) {
        // The changed caption is stored in m_columns, so the next call starts from it;
        // SalesCaption can convert it either way.
        if (pFrame != NULL)
            m_columns[i].nCaptionID = SalesCaption(m_columns[i].nCaptionID, pFrame->GetSalesMenuType());
        // A column beyond the end of the tag list is shown.
        m_columns[i].bVisible = i < visible.size() ? visible[i] != FALSE : true;
    }
    // Clears the old columns, so that a second call does not add the set twice.
    m_pReport->GetColumns()->Clear();
    if (!InitReportColumns(m_pReport, m_columns.data(), static_cast<int>(m_columns.size())))
        return FALSE;
    // Sets the starting direction of all columns to descending; this comes before ApplyLayoutSort
    // so that a saved sort has the last word.
    for (int i = 0; i < m_pReport->GetColumns()->GetCount(); ++i)
        m_pReport->GetColumns()->GetAt(i)->SetSortIncreasing(FALSE);
    ApplyLayoutSort(sort);
    return TRUE;
}

// Updates the symbol's key once and then passes it on, so UpdateLiveRows need not update it again
// for each row. The symbol must already be in the pool, as it is looked up and not added.
BOOL CMatchListData::OnQuoteUpdate(COrderHelper*, CStockkeyPoolMgr* pPool, CString strSymbol, ColorSchemePtr)
{
    if (m_pReport == NULL || m_pReport->GetSafeHwnd() == NULL || m_pReport->GetRecords()->GetCount() == 0
        || strSymbol.IsEmpty() || pPool == NULL)
        return FALSE;
    CStockKey* pKey = pPool->GetPoolStockKey(strSymbol);
    if (pKey == NULL)
        return FALSE;
    pKey->UpdateQuote();
    return UpdateLiveRows(pKey);
}

BOOL CMatchListData::OnQuoteRefresh(COrderHelper*, CStockkeyPoolMgr*, ColorSchemePtr)
{
    if (m_pReport == NULL || m_pReport->GetSafeHwnd() == NULL)
        return FALSE;
    // NULL stands for all rows, each of which then updates its own key.
    return UpdateLiveRows(NULL);
}

// Compares the symbol of each row's order, on screen or not, and needs no quote key. Group rows do
// not count, as they take no quotes.
BOOL CMatchListData::ContainsSymbol(COrderHelper*, CStockkeyPoolMgr*, CString strSymbol)
{
    if (m_pReport == NULL || strSymbol.IsEmpty())
        return FALSE;
    CXTPReportRecords* pRecords = m_pReport->GetRecords();
    for (int i = 0; i < pRecords->GetCount(); ++i) {
        const auto* pRecord = DYNAMIC_DOWNCAST(CAuthMatchReportRec, pRecords->GetAt(i));
        if (pRecord != NULL && !IsGroupRow(*pRecord->GetOrder()) && pRecord->GetOrder()->GetSymbol() == strSymbol)
            return TRUE;
    }
    return FALSE;
}

// Writes the live cells of the rows that hold pOnly, or of all rows with a key when it is NULL.
// TRUE means at least one cell was written, even with the same value as before; a kind without
// live cells gives FALSE at once.
BOOL CMatchListData::UpdateLiveRows(CStockKey* pOnly)
{
    if (m_liveCells.empty())
        return FALSE;
    BOOL bChanged = FALSE;
    CXTPReportRecords* pRecords = m_pReport->GetRecords();
    for (int i = 0; i < pRecords->GetCount(); ++i) {
        auto* pRecord = DYNAMIC_DOWNCAST(CAuthMatchReportRec, pRecords->GetAt(i));
        if (pRecord == NULL || IsGroupRow(*pRecord->GetOrder()))
            continue;
        CStockKey* pKey = pRecord->GetStockKey();
        // Keys are compared by address, which works because the rows and OnQuoteUpdate take them
        // from the pool.
        if (pKey == NULL || (pOnly != NULL && pKey != pOnly))
            continue;
        if (pOnly == NULL)
            pKey->UpdateQuote();
        for (const CLiveCell& cell : m_liveCells) {
            auto* pItem = DYNAMIC_DOWNCAST(CXTPReportRecordItemNumber, pRecord->GetItem(cell.nItem));
            if (pItem == NULL)
                continue;
            CString strText;
            // A missing value shows as "--", which atof reads as 0, so the cell's number and the
            // order's field become 0.
            if (pKey->GetFieldString(cell.nField, strText, 0) == kNoValue || strText.IsEmpty())
                strText = "--";
            const double dValue = atof(strText);
            // The order is kept in step with the cell. Any field other than the price goes to
            // m_vExtValue1, so a kind can have one such live field before two would overwrite each
            // other.
            if (cell.nField == kPriceField)
                pRecord->GetOrder()->m_dPrice2 = dValue;
            else
                pRecord->GetOrder()->m_vExtValue1 = dValue;
            pItem->SetValue(dValue);
            pItem->SetCaption(strText);
            bChanged = TRUE;
        }
    }
    // One redraw after the loop covers all changed cells.
    if (bChanged)
        m_pReport->RedrawControl();
    return bChanged;
}

CMatchSortDataTime::CMatchSortDataTime(CAuthMatchReportCtrl* pReport, CReportFonts* pFonts)
    : CMatchListData(pReport, pFonts, "CMatchSortDataTime",
          { ListColumn(0, 50032, DT_CENTER), ListColumn(1, 50033, DT_CENTER), ListColumn(2, 50034, DT_LEFT),
              ListColumn(3, 50035, DT_CENTER), ListColumn(4, 50036, DT_CENTER), ListColumn(5, 50037, DT_RIGHT),
              ListColumn(6, 50052, DT_RIGHT), ListColumn(7, 50039, DT_CENTER), ListColumn(8, 50040, DT_RIGHT),
              ListColumn(9, 50053, DT_RIGHT), ListColumn(10, 50042, DT_RIGHT), ListColumn(11, 50043, DT_RIGHT),
              ListColumn(12, 50044, DT_CENTER) },
          50031, kSortColors)
{
    // Item 11 shows the last price, the one live cell of this kind.
    m_liveCells = { { 11, kPriceField } };
}

// One row per order from the by-time layout. An order that ImportOrder refuses is left out, and
// the result is still TRUE.
BOOL CMatchSortDataTime::FillRecords(COrderHelper* pHelper, CStockkeyPoolMgr* pPool, ColorSchemePtr pColors)
{
    CGroupOrderVector orders;
    if (m_pReport == NULL || m_pReport->GetSafeHwnd() == NULL || pHelper == NULL
        || !pHelper->ViewLayoutAuthMatch(MUT_LAYOUT_BYTIME, 0, 0, orders))
        return FALSE;
    for (const CGroupOrder& group : orders) {
        COrder order;
        if (order.ImportOrder(group))
            m_pReport->AddRecord(new CMatchSortRec(&order, PoolKey(pPool, order.GetSymbol()), pColors));
    }
    return TRUE;
}

CMatchQueryData::CMatchQueryData(CAuthMatchReportCtrl* pReport, CReportFonts* pFonts)
    : CMatchListData(pReport, pFonts, "CMatchQueryData",
          { ListColumn(0, 50065, DT_CENTER), ListColumn(1, 50066, DT_LEFT), ListColumn(2, 50067, DT_CENTER),
              ListColumn(3, 50053, DT_RIGHT), ListColumn(4, 50069, DT_RIGHT), ListColumn(5, 50070, DT_RIGHT),
              ListColumn(6, 50071, DT_CENTER), ListColumn(7, 50072, DT_RIGHT), ListColumn(8, 50073, DT_RIGHT),
              ListColumn(9, 50074, DT_RIGHT), ListColumn(10, 50075, DT_CENTER) },
          50060, kQueryColors)
{
    // Two live cells: the price goes to m_dPrice2 and the change to m_vExtValue1, so they do not
    // collide in the order.
    m_liveCells = { { 7, kPriceField }, { 8, kChangeField } };
}

// Reads single fills, not order groups, so an order filled in three parts gives three rows.
BOOL CMatchQueryData::FillRecords(COrderHelper* pHelper, CStockkeyPoolMgr* pPool, ColorSchemePtr pColors)
{
    std::vector<COrder> fills;
    if (m_pReport == NULL || m_pReport->GetSafeHwnd() == NULL || pHelper == NULL
        || !pHelper->ViewLayoutMatch(MUT_LAYOUT_BYTIME, fills))
        return FALSE;
    for (const COrder& fill : fills) {
        COrder order;
        if (order.ImportOrder(fill))
            m_pReport->AddRecord(new CMatchQueryRec(&order, PoolKey(pPool, order.GetSymbol()), pColors));
    }
    return TRUE;
}

// Sets no live cells, so the inherited quote methods return FALSE and leave the rows as filled.
// Captions 50051 and 50054 are in the range of SalesCaption and can change to 50056 and 50059 in
// InitColumns.
CMatchTradeMergerData::CMatchTradeMergerData(CAuthMatchReportCtrl* pReport, CReportFonts* pFonts)
    : CMatchListData(pReport, pFonts, "CMatchTradeMergerData",
          { ListColumn(0, 50090, DT_CENTER), ListColumn(1, 50091, DT_LEFT), ListColumn(2, 50092, DT_CENTER),
              ListColumn(3, 50051, DT_RIGHT), ListColumn(4, 50094, DT_RIGHT), ListColumn(5, 50095, DT_RIGHT),
              ListColumn(6, 50051, DT_RIGHT), ListColumn(7, 50097, DT_RIGHT), ListColumn(8, 50054, DT_RIGHT),
              ListColumn(9, 50099, DT_RIGHT), ListColumn(10, 50100, DT_RIGHT), ListColumn(11, 50101, DT_RIGHT),
              ListColumn(12, 50102, DT_CENTER) },
          50080, kMergerColors)
{
}

// Asks for the filled layout with a last argument of 1, where the by-time list passes 0, and adds
// one row per group returned.
BOOL CMatchTradeMergerData::FillRecords(COrderHelper* pHelper, CStockkeyPoolMgr* pPool, ColorSchemePtr pColors)
{
    CGroupOrderVector orders;
    if (m_pReport == NULL || m_pReport->GetSafeHwnd() == NULL || pHelper == NULL
        || !pHelper->ViewLayoutAuthMatch(MUT_LAYOUT_FILLED, 0, 1, orders))
        return FALSE;
    for (const CGroupOrder& group : orders) {
        COrder order;
        if (order.ImportOrder(group))
            m_pReport->AddRecord(new CMatchTradeMergerRec(&order, PoolKey(pPool, order.GetSymbol()), pColors));
    }
    return TRUE;
}
