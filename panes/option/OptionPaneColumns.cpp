// The pane's side of the table columns: the column set, the titles and
// widths built into both tables, the widths kept in the settings, and what
// the tables ask the pane for.
#include "panes/option/OptionPaneWnd.h"

#include "base/FontRef.h"
#include "outside/muTitle/MUTitleMgr.h"
#include "panes/option/OptionModeData.h"
#include "quotedata/StockMgr.h"

#include <algorithm>

// Records which fields make up the columns; titles and widths are worked out later, when
// BuildTableColumns runs. m_arrColumnFields takes the whole set, m_arrTitleIDs only the fields
// below OPTION_ARB_FIRST_FIELD: with 5, 7 and one arbitrage field the first list holds three
// entries, the second 5 and 7. The order given is kept in both. Without mode data both lists stay
// empty.
void COptionPaneWnd::SetColumnFields(const CUIntArray& fields, BOOL bUseDefaultWidths, BOOL bResetScroll)
{
    // A sort by a field that is leaving the set would have no column to stand on, so it is
    // dropped. m_nSortColumn holds a field number, not a position, so a mere change of order keeps
    // the sort.
    if (m_nSortOrder != 0 && m_nSortColumn != -1) {
        BOOL bKept = FALSE;
        for (INT_PTR i = 0; i < fields.GetSize() && !bKept; ++i)
            bKept = static_cast<int>(fields[i]) == m_nSortColumn;
        if (!bKept)
            ClearSortState();
    }
    // The caller may hand in one of the lists refilled here.
    CUIntArray copy;
    copy.Copy(fields);
    m_arrTitleIDs.RemoveAll();
    m_arrColumnFields.RemoveAll();
    COptionModeData* pData = GetOptionModeData();
    if (pData == NULL)
        return;
    for (INT_PTR i = 0; i < copy.GetSize(); ++i) {
        m_arrColumnFields.Add(copy[i]);
        if (copy[i] < OPTION_ARB_FIRST_FIELD)
            m_arrTitleIDs.Add(copy[i]);
    }
    pData->SetGridAlign(1);
    for (COptionQuoteTableWnd* pTable : {&m_tblCall, &m_tblPut})
        pTable->SetLayoutMode(pData->GetGridAlign());
    if (bResetScroll) {
        SetFirstScrolledColumn(0);
        for (COptionQuoteTableWnd* pTable : {&m_tblCall, &m_tblPut})
            pTable->ScrollToColumn(m_nFirstVisCol);
    }
    SetUseDefaultWidths(bUseDefaultWidths);
}

// Sets both tables up from the stored settings. It fills the column lists but does not build the
// columns.
void COptionPaneWnd::InitTables()
{
    COptionModeData* pData = GetOptionModeData();
    if (pData == NULL)
        return;
    m_tblCall.SetLeftAligned(FALSE);
    m_tblCall.ResetColumnLayout();
    m_tblPut.SetLeftAligned(TRUE);
    m_tblPut.ResetColumnLayout();
    CUIntArray fields;
    fields.Copy(m_arrTitleIDs);
    AddArbitrageColumns(&fields);
    // KeptWidthsFit is asked while m_arrTitleIDs still holds the list the kept widths are checked
    // against. The scroll is not reset here, because the stored first column is put back at the
    // end.
    SetColumnFields(fields, !KeptWidthsFit(), FALSE);
    for (COptionQuoteTableWnd* pTable : {&m_tblCall, &m_tblPut}) {
        pTable->SetShowSortMark(!m_bTransposed);
        pTable->SetTransposed(m_bTransposed);
        pTable->SetLayoutMode(pData->GetGridAlign());
        pTable->SetRowHeight(GetRowTextHeight());
    }
    // The tables scroll to it once they have their columns.
    SetFirstScrolledColumn(std::max(pData->GetFirstCol(), 0));
}

// Tells whether the stored widths can be laid over the columns now due. It compares counts, not
// which fields the widths were for.
BOOL COptionPaneWnd::KeptWidthsFit()
{
    COptionModeData* pData = GetOptionModeData();
    if (pData == NULL)
        return FALSE;
    const CUIntArray* pCall = pData->GetCallGridColWidths();
    const CUIntArray* pPut = pData->GetPutGridColWidths();
    if (m_bTransposed) {
        // One width per series column on both sides.
        const INT_PTR nSeries = GetShownSeriesColumnCount();
        // Transposed, both tables carry the same series columns, so both stored lists must have
        // that one length; with no series shown nothing fits.
        return nSeries > 0 && pCall->GetSize() == nSeries && pPut->GetSize() == nSeries;
    }
    CUIntArray fields;
    fields.Copy(m_arrTitleIDs);
    AddArbitrageColumns(&fields);
    // Only the put table has the arbitrage columns: with 8 title fields and 2 arbitrage fields the
    // call list must hold 8 widths and the put list 10.
    return pCall->GetSize() > 0 && pPut->GetSize() > 0 && pCall->GetSize() == m_arrTitleIDs.GetSize()
        && pPut->GetSize() == fields.GetSize();
}

void COptionPaneWnd::RebuildColumns()
{
    BuildTableColumns();
}

CString COptionPaneWnd::GetFieldTitle(int nField)
{
    if (nField >= OPTION_ARB_FIRST_FIELD)
        return GetArbitrageTitle(nField);
    CMUTitleMgr* pTitles = g_pStockMgr != NULL ? g_pStockMgr->GetTitleMgr() : NULL;
    CString strTitle;
    if (pTitles != NULL)
        strTitle = pTitles->GetFieldName(nField);
    else
        strTitle.Format("%d", nField);
    return strTitle;
}

// Counts the longer side, placeholders included: 5 calls and 7 puts give 7. It bounds the loops
// over series; how many of them get a column is up to HasSeriesColumn.
int COptionPaneWnd::GetSeriesColumnCount() const
{
    return m_pCurGroup != NULL ? static_cast<int>(std::max(m_pCurGroup->calls.size(), m_pCurGroup->puts.size())) : 0;
}

BOOL COptionPaneWnd::HasSeriesColumn(int nSeries) const
{
    if (m_pCurGroup == NULL || nSeries < 0)
        return FALSE;
    // Show type 3 goes by the puts, every other type by the calls. An index past the end of that
    // list has no column, even if the other side is longer.
    const std::vector<SERIESREC*>& list = m_nShowType == 3 ? m_pCurGroup->puts : m_pCurGroup->calls;
    const SERIESREC* pSeries = nSeries < static_cast<int>(list.size()) ? list[static_cast<size_t>(nSeries)] : NULL;
    // Show type 1 keeps placeholders as columns; the other types skip them, so column and series
    // numbers can drift apart.
    return pSeries != NULL && (m_nShowType == 1 || !pSeries->IsPlaceholder());
}

// Turns a column number into a series index by counting the series that have a column. With series
// 1 skipped, column 1 is series 2. Returns -1 for a negative column or one past the last.
int COptionPaneWnd::SeriesOfColumn(int nCol) const
{
    const int nCount = GetSeriesColumnCount();
    for (int i = 0, nSeen = 0; nCol >= 0 && i < nCount; ++i) {
        // nSeen only moves on when the series has a column, because && stops before it otherwise.
        if (HasSeriesColumn(i) && nSeen++ == nCol)
            return i;
    }
    return -1;
}

// The reverse of SeriesOfColumn: a series' column is the number of shown series before it. With
// series 1 skipped, series 2 is column 1.
int COptionPaneWnd::ColumnOfSeries(int nSeries) const
{
    if (!HasSeriesColumn(nSeries))
        return -1;
    int nCol = 0;
    for (int i = 0; i < nSeries; ++i)
        nCol += HasSeriesColumn(i) ? 1 : 0;
    return nCol;
}

int COptionPaneWnd::GetShownSeriesColumnCount() const
{
    int nColumns = 0;
    for (int i = 0; i < GetSeriesColumnCount(); ++i)
        nColumns += HasSeriesColumn(i) ? 1 : 0;
    return nColumns;
}

// Fills titles and widths for the transposed layout, where each column is a series and each row a
// field. Both sides get the same labels and widths, so their columns line up.
void COptionPaneWnd::BuildSeriesColumns(CDC* pDC, CStringArray titles[2], CUIntArray widths[2])
{
    // Every field's widest value, up to the arbitrage fields the view lacks.
    int nData = 0;
    for (INT_PTR i = 0; i < m_arrColumnFields.GetSize(); ++i) {
        if (m_arrColumnFields[i] >= OPTION_ARB_FIRST_FIELD && m_nShowType != 1)
            break;
        nData = std::max(nData, GetDataColumnWidth(pDC, static_cast<int>(m_arrColumnFields[i])));
    }
    const int nCount = GetSeriesColumnCount();
    for (int i = 0; i < nCount; ++i) {
        if (!HasSeriesColumn(i))
            continue;
        // The same choice of list as in HasSeriesColumn, whose check just above also vouches for
        // the group and the index.
        const std::vector<SERIESREC*>& list = m_nShowType == 3 ? m_pCurGroup->puts : m_pCurGroup->calls;
        const CString strLabel = FormatSeriesLabel(list[static_cast<size_t>(i)]->terms);
        // Any field may appear in the column, so all share the widest value; a longer label widens
        // its own column only. Values of 60 and a label of 72 give 72.
        const UINT nWidth = static_cast<UINT>(std::max(nData, GetMiddleTitleWidth(pDC, strLabel)));
        for (int nSide = 0; nSide < 2; ++nSide) {
            titles[nSide].Add(strLabel);
            widths[nSide].Add(nWidth);
        }
    }
}

// Measures the columns, picks between measured and kept widths, and hands them to both tables.
// SetColumnFields must have filled m_arrColumnFields before.
void COptionPaneWnd::BuildTableColumns()
{
    COptionModeData* pData = GetOptionModeData();
    if (pData == NULL || m_tblCall.GetSafeHwnd() == NULL)
        return;
    CClientDC dc(this);
    CStringArray titles[2];
    CUIntArray widths[2];
    m_arrFieldTitles.RemoveAll();
    for (INT_PTR i = 0; i < m_arrColumnFields.GetSize(); ++i) {
        const int nField = static_cast<int>(m_arrColumnFields[i]);
        const CString strTitle = GetFieldTitle(nField);
        // The field titles are collected in either layout, but the arbitrage ones only for show
        // type 1.
        if (nField < OPTION_ARB_FIRST_FIELD || m_nShowType == 1)
            m_arrFieldTitles.Add(strTitle);
        if (m_bTransposed)
            continue;
        // As wide as its title or its widest value, whichever is wider.
        const UINT nWidth = static_cast<UINT>(std::max(GetTitleWidth(&dc, nField), GetDataColumnWidth(&dc, nField)));
        // The call table never shows the arbitrage columns.
        for (int nSide = nField < OPTION_ARB_FIRST_FIELD ? 0 : 1; nSide < 2; ++nSide) {
            titles[nSide].Add(strTitle);
            widths[nSide].Add(nWidth);
        }
    }
    if (m_bTransposed)
        BuildSeriesColumns(&dc, titles, widths);
    // Kept widths of another column set do not apply: the measured ones stand.
    if (!m_bUseDefaultWidths && !KeptWidthsFit())
        SetUseDefaultWidths(TRUE);
    // Copies: each width the call table takes is written back to the
    // settings at once, over the put table's kept ones too.
    CUIntArray kept[2];
    kept[0].Copy(m_bUseDefaultWidths ? widths[0] : *pData->GetCallGridColWidths());
    kept[1].Copy(m_bUseDefaultWidths ? widths[1] : *pData->GetPutGridColWidths());
    const int nHeight = GetRowTextHeight();
    for (int nSide = 0; nSide < 2; ++nSide) {
        COptionQuoteTableWnd* pTable = GetTable(nSide == 0);
        pTable->SetColumns(titles[nSide], widths[nSide], kept[nSide]);
        pTable->SetRowHeight(nHeight);
        // The new set may have fewer columns than the old: first column 6 with 4 columns scrolls
        // to 3, and an empty table to 0. m_nFirstVisCol itself is left as it was.
        pTable->ScrollToColumn(std::clamp(m_nFirstVisCol, 0, std::max(pTable->GetColumnCount() - 1, 0)));
    }
    RecalcLayout();
    // Runs once both tables have their columns, so the settings end up with the widths of both
    // sides.
    SaveColumnWidths();
}

// Order counts too: 3, 5 differs from 5, 3. The list passed in must be without arbitrage fields,
// since m_arrTitleIDs never holds any.
BOOL COptionPaneWnd::ColumnsDiffer(const CUIntArray& ids) const
{
    if (ids.GetSize() != m_arrTitleIDs.GetSize())
        return TRUE;
    for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
        if (ids[i] != m_arrTitleIDs[i])
            return TRUE;
    }
    return FALSE;
}

// Keeps the pane's flag and those of both tables in step; BuildTableColumns goes by the pane's.
void COptionPaneWnd::SetUseDefaultWidths(BOOL bUse)
{
    m_bUseDefaultWidths = bUse;
    m_tblCall.SetUseDefaultWidths(bUse);
    m_tblPut.SetUseDefaultWidths(bUse);
}

CString COptionPaneWnd::GetArbitrageTitle(int nField)
{
    CString str;
    if (nField >= OPTION_ARB_FIRST_FIELD && nField <= OPTION_ARB_LAST_FIELD)
        str.LoadString(OPTION_ARB_TITLE_FIRST + nField - OPTION_ARB_FIRST_FIELD);
    return str;
}

int COptionPaneWnd::GetRowTextHeight()
{
    CFont* pFont = GetPaneFont(2);
    CFontRef* pRef = CFontRef::FromFont(pFont);
    // Returns 0 when there is no font to measure with or no window to take a device context from.
    if (pRef == NULL || GetSafeHwnd() == NULL)
        return 0;
    CClientDC dc(this);
    return pRef->DoCalcTextSize(&dc, "0").cy;
}

void COptionPaneWnd::SaveColumnWidths()
{
    COptionModeData* pData = GetOptionModeData();
    if (pData == NULL)
        return;
    // The spread grid's widths are stored on their own, whether or not the tables have columns.
    if (m_pSpreadGrid != NULL && m_pSpreadGrid->GetColumnCount() > 0) {
        CUIntArray spread;
        m_pSpreadGrid->GetColumnWidths(spread);
        pData->SetSpreadQuoteGridColWidths(spread);
    }
    CUIntArray call;
    CUIntArray put;
    m_tblCall.GetColumnWidths(call);
    m_tblPut.GetColumnWidths(put);
    // Tables without columns yet would wipe the kept widths with empty lists.
    if (call.GetSize() == 0 && put.GetSize() == 0)
        return;
    pData->SetCallGridColWidths(call);
    pData->SetPutGridColWidths(put);
}

// Takes over one width set by hand. Clearing the default flag is what makes the next
// BuildTableColumns use the kept widths instead of measuring again.
void COptionPaneWnd::SaveColumnWidth(BOOL bCall, int nCol, int nWidth)
{
    COptionQuoteTableWnd* pTable = GetTable(bCall);
    if (nCol < 0 || nCol >= pTable->GetColumnCount())
        return;
    pTable->SetColumnWidthEx(nCol, nWidth, TRUE);
    SetUseDefaultWidths(FALSE);
    SetPageModified(2);
    RecalcLayout();
    RedrawAll();
}

// Adds to the arrays without emptying them first. They receive pointers to the group's own series,
// so they hold only as long as those series do.
BOOL COptionPaneWnd::GetSideRows(CWnd* pTable, CPtrArray& rows, CPtrArray& otherRows) const
{
    if (m_pCurGroup == NULL || pTable == NULL)
        return FALSE;
    auto append = [](CPtrArray& to, const std::vector<SERIESREC*>& from) {
        for (SERIESREC* p : from)
            to.Add(p);
    };
    if (pTable->GetDlgCtrlID() == COptionQuoteTableWnd::kCallTableID) {
        append(rows, m_pCurGroup->calls);
    } else {
        append(rows, m_pCurGroup->puts);
        // Only the put table, which carries the arbitrage columns, also gets the calls as its
        // other side.
        append(otherRows, m_pCurGroup->calls);
    }
    return TRUE;
}

// Differs from GetTableRowsUnderlying only in the pool handed out. On FALSE ppPool is not written.
BOOL COptionPaneWnd::GetTableRows(CWnd* pTable, CPtrArray& rows, CPtrArray& otherRows, CStockkeyPoolMgr** ppPool)
{
    if (!GetSideRows(pTable, rows, otherRows))
        return FALSE;
    *ppPool = &m_poolSeries;
    return TRUE;
}

BOOL COptionPaneWnd::GetTableRowsUnderlying(CWnd* pTable, CPtrArray& rows, CPtrArray& otherRows, CStockkeyPoolMgr** ppPool)
{
    if (!GetSideRows(pTable, rows, otherRows))
        return FALSE;
    *ppPool = &m_poolSpots;
    return TRUE;
}

CCalcFieldService* COptionPaneWnd::GetSideCalcService(const CWnd* pTable)
{
    if (pTable == NULL)
        return NULL;
    return GetFieldService(pTable->GetDlgCtrlID() == COptionQuoteTableWnd::kCallTableID);
}

// Returns the position of the sorted field among the columns: with fields 4, 9, 15 and a sort by 9
// it is 1. The outputs are written only when a position is found; -1 means no sort to show.
int COptionPaneWnd::GetSortState(int* pnOrder, int* pnTableID) const
{
    if (m_nSortOrder == 0 || m_nSortColumn < 0)
        return -1;
    for (INT_PTR i = 0; i < m_arrColumnFields.GetSize(); ++i) {
        if (static_cast<int>(m_arrColumnFields[i]) == m_nSortColumn) {
            *pnOrder = m_nSortOrder;
            *pnTableID = m_nSortTable ? COptionQuoteTableWnd::kCallTableID : COptionQuoteTableWnd::kPutTableID;
            return static_cast<int>(i);
        }
    }
    return -1;
}
