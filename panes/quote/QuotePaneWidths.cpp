/*
 * Works out how wide each column of the quote pane must be and stores the result in the mode
 * data's width array, from which the grids are then set. There are two routes: a full fit that
 * measures the title groups and the rows on screen, and a cheaper one that measures the texts
 * gathered in the text cache. A timer pass picks between them after quotes change, and user
 * commands and the startup check go straight to the full fit. A stored width of zero, or a missing
 * entry, means the column has not been fitted yet.
 */
#include "panes/quote/QuotePaneWnd.h"

#include "frame/MainFrame.h"
#include "outside/muKWSymbolAlertMgr/muKWSymbolAlertMgr.h"
#include "outside/muStock/StockKey.h"
#include "panes/quote/QuoteModeData.h"
#include "panes/signal/QuotePaneSignalDataMgr.h"
#include "quotedata/QuoteCellDraw.h"
#include "quotedata/StockList.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

// Title groups a column is fitted over.
constexpr int kFittedGroups = 3;
// The longest name a column widens for, in wide characters.
constexpr int kNameChars = 6;

BOOL IsNameField(int nField)
{
    return nField == 1 || nField == 2 || nField == 208;
}

// Number fields whose cells keep a digit's room beside the text.
BOOL IsDigitMarginField(int nField)
{
    // Both ends of a pair belong to the range, so a single field is written as a pair of equal
    // numbers, such as {65, 65}.
    static constexpr std::pair<int, int> kRanges[] = {{13, 16}, {22, 26}, {32, 37}, {40, 43}, {51, 52}, {54, 62},
        {65, 65}, {72, 72}, {74, 74}, {81, 81}, {97, 102}, {117, 119}, {129, 130}, {132, 132}, {134, 135},
        {153, 157}, {162, 163}};
    return std::any_of(std::begin(kRanges), std::end(kRanges),
        [nField](const std::pair<int, int>& range) { return nField >= range.first && nField <= range.second; });
}

} // namespace

// The width timer reads the mode data without a null test of its own, so this has to hold before
// OnWidthTimer runs. A column being dragged also holds the timers back, as a fit would change
// widths under the drag.
BOOL CQuotePaneWnd::CanRunTimers()
{
    if (GetModeData() == NULL || m_bColumnDrag != 0 || m_pTitle->GetColumnCount() == 0 || IsTimerPaused())
        return FALSE;
    // Outside a main window there is no other page to be in.
    CMainFrame* pMain = GetMainFrameOf(this);
    return pMain == NULL || pMain->IsInActiveChildFrame(this);
}

void CQuotePaneWnd::OnWidthTimer()
{
    CQuoteModeData* pData = GetModeData();
    if (pData->m_bAutoColumnWidth == 0 || m_bWidthCheck == 0)
        return;
    // Ticks count only while a check is pending, and every third one does the work. With the
    // counter at 4 when a check is requested, tick 5 returns and tick 6 measures, so a burst of
    // quotes costs one pass.
    ++m_nWidthTicks;
    if (m_nWidthTicks % 3 != 0)
        return;
    CFieldTextCache* pCache = &m_textCache;
    const BOOL bFull = pCache->GetFullRefresh();
    pCache->SetFullRefresh(FALSE);
    // A full refresh measures the visible rows again; otherwise the cache is consulted, and only
    // if some text grew. Both ways pass over narrower results, so columns do not shrink while
    // quotes tick.
    const BOOL bChanged = bFull ? AutoFitColumns(FALSE) : m_bTextGrew != 0 && GrowColumnsFromCache(pCache);
    m_bTextGrew = 0;
    if (bChanged) {
        CRect rect;
        GetClientRect(&rect);
        RecalcGridLayout(rect.Width(), rect.Height());
    }
    // Cleared last, so later ticks return early until a recomputation such as RecalcUnderlyingRows
    // asks for another check.
    m_bWidthCheck = 0;
}

// A page without fitted widths gets automatic widths and their timer. The forced fit below also
// runs when only the last title column is unfitted, or when the sort column is not among the title
// fields.
void CQuotePaneWnd::CheckColumnWidths()
{
    CQuoteModeData* pData = GetModeData();
    const std::vector<UINT>& widths = pData->m_arrColumnWidth;
    if (widths.empty() || widths.front() == 0) {
        pData->m_bAutoColumnWidth = 1;
        SetTimer(QUOTE_TIMER_WIDTHS, QUOTE_WIDTH_CHECK_MS, NULL);
    }
    // Clamped before the cast: with no title columns, -1 would become a huge size_t.
    const size_t nLast = static_cast<size_t>(std::max(m_pTitle->GetColumnCount() - 1, 0));
    const BOOL bLastMissing = nLast >= widths.size() || widths[nLast] == 0;
    if (widths.empty() || widths.front() == 0 || bLastMissing
        || (pData->m_nSortColumn > -1 && !HasTitleField(pData->m_nSortColumn, TRUE)))
        AutoFitColumns(TRUE);
}

// Gives a half-open range of rows, first included and end excluded. With 30 rows per screen, 100
// stocks, 100 rows and the screen starting at 80, it is 80 to 100. A list shorter than one screen
// is measured from row 0, whatever the stored start.
std::pair<int, int> CQuotePaneWnd::MeasuredRows()
{
    CQuoteModeData* pData = GetModeData();
    const int nPage = GetRowsPerScreen();
    const int nFirst = m_pStockList->GetCount() < nPage ? 0 : pData->m_nScreenStart;
    return {nFirst, std::min(nFirst + nPage, m_nRowCount)};
}

int CQuotePaneWnd::MeasureFieldText(int nField, const CString& strText)
{
    return nField == QUOTE_SIGNAL_FIELD ? ExtraTextWidth(nField, strText, FALSE) : FieldTextWidth(nField, strText, FALSE);
}

// Printing uses one font for digits and text alike, so bDigits matters only on screen.
CFont* CQuotePaneWnd::WidthFont(BOOL bDigits, BOOL bPrint)
{
    return bPrint ? GetPrintFont() : GetGridFont(bDigits);
}

int CQuotePaneWnd::FieldTextWidth(int nField, const CString& strText, BOOL bPrint)
{
    CClientDC dc(this);
    return FieldTextWidth(&dc, nField, strText, bPrint);
}

// Text in the text font plus one digit's room and a pixel: a text of 60 with a digit of 8 gives
// 69. Returns 0 if the mode data or a font is missing.
int CQuotePaneWnd::ExtraTextWidth(int nField, const CString& strText, BOOL bPrint)
{
    CFont* pText = WidthFont(FALSE, bPrint);
    CFont* pDigit = WidthFont(TRUE, bPrint);
    if (GetModeData() == NULL || pText == NULL || pDigit == NULL)
        return 0;
    CClientDC dc(this);
    CFont* pOld = dc.SelectObject(pText);
    const int nText = dc.GetTextExtent(strText).cx;
    dc.SelectObject(pDigit);
    const int d = dc.GetTextExtent("8").cx;
    dc.SelectObject(pOld);
    return nText + d + 1;
}

// Measures the text, then adds the room the field's cell needs beside it, with w a full-width
// character and d a digit. An ordinary field with a text of 40 and a digit of 8 comes to 40 + 4,
// and the closing 4 pixels make it 48. The caller's font is selected again on return, so a loop
// can share one device context.
int CQuotePaneWnd::FieldTextWidth(CDC* pDC, int nField, const CString& strText, BOOL bPrint)
{
    CQuoteModeData* pData = GetModeData();
    CFont* pText = WidthFont(FALSE, bPrint);
    CFont* pDigit = WidthFont(TRUE, bPrint);
    if (pData == NULL || pText == NULL || pDigit == NULL)
        return 0;
    CFont* pOld = pDC->SelectObject(pText);
    const double w = pDC->GetTextExtent("國").cx;
    const double tText = pDC->GetTextExtent(strText).cx;
    pDC->SelectObject(pDigit);
    const double d = pDC->GetTextExtent("8").cx;
    // Measures in whichever font is selected, which from here on is the digit font; only tText was
    // taken in the text font.
    const auto extent = [pDC](const CString& str) { return static_cast<double>(pDC->GetTextExtent(str).cx); };
    const double t = extent(strText);
    double r = 0;
    if (IsNameField(nField)) {
        // Longer names are cut off at six characters: with w at 16, a name of 130 counts as 96 +
        // 4.
        r = std::min(tText, kNameChars * w) + 4;
        if (nField == 2 && GetIKWSymbolAlertMgr() != NULL)
            r += 2 * w;
    } else if (nField == 78 || nField == 269) {
        // With t at 40 and d at 8 this gives 64 when the up/down symbol is shown and 52 when it is
        // not.
        r = t + d + d * (pData->m_nShowUpDownSymbol != 0 ? 2 : 0.5);
    } else if (nField == 79 || nField == 270) {
        r = d * 0.8 + t;
    } else if (nField == 103 || nField == 104) {
        r = d * 2.5 + t;
    } else if (nField == 38 || nField == 66) {
        // A rise is drawn with its sign.
        r = (atof(strText) > 0 ? extent(CString("+") + strText) : t) + d;
    } else if (nField == 158) {
        r = d * 1.5 + t;
    } else if (IsDigitMarginField(nField)) {
        r = t + d;
    } else if (nField == 80) {
        // This branch and those down to field 3 ignore the text, so their columns keep one width
        // whether the cell is empty or full.
        r = 4 * w;
    } else if (nField == 126) {
        r = 12 * d;
    } else if (nField == 159) {
        r = extent("000.0000");
    } else if (nField == QUOTE_KBAR_FIELD) {
        r = w + d * 1.8;
    } else if (nField == 47) {
        r = d / 2 + extent("00:00:000");
    } else if (nField == 3) {
        r = extent("1970/01/010");
    } else {
        r = t + d / 2;
        if ((nField == 48 || nField == 268) && pData->m_nShowSuttle != 0)
            r += d * 1.5;
    }
    // A font must not stay selected in a device context, since GDI cannot properly delete it while
    // it is.
    pDC->SelectObject(pOld);
    return static_cast<int>(r) + 4;
}

// Width of the title alone. With c at 16, a caption of 48 gives 48 + 12.8, cut to 60, and 76 when
// the column is sorted. The column after the last title column has no field to ask for, so it
// starts from ten characters.
int CQuotePaneWnd::MeasureColumnWidth(int nGroup, int nCol)
{
    CClientDC dc(NULL);
    CFont* pOld = dc.SelectObject(GetTextFont());
    const int c = dc.GetTextExtent("國").cx;
    const int nTitleColumns = m_pTitle->GetColumnCount();
    int nWidth = 10 * c;
    if (nCol != nTitleColumns) {
        const int nField = m_pTitle->GetFieldID(nGroup, nCol);
        CString strCaption = m_pTitle->GetFieldName(nGroup, nCol);
        if (nField == 79 || nField == 270)
            strCaption += "%";
        const double dPad = nField == 144 ? 1.125 : 0.8;
        nWidth = static_cast<int>(dc.GetTextExtent(strCaption).cx + dPad * c);
    }
    dc.SelectObject(pOld);
    // The sort arrow takes one character beside the caption.
    const BOOL bSorted = nCol < nTitleColumns ? m_pTitle->GetFieldID(m_nTitleGroup, nCol) == m_nSortField
                                              : m_nSortField > 999;
    // The sort test looks at the title group now showing, not at nGroup, so the arrow's room is
    // the same for each group measured.
    return bSorted ? nWidth + c : nWidth;
}

// Takes the larger of the title and the widest visible cell. FieldTextWidth picks its own fonts
// for the cells, so pFont counts only for the printed title and the row marker. An empty or null
// stock list leaves the title, and in the first column the marker, to decide.
int CQuotePaneWnd::CalcCellWidth(int nTitleRow, int nColumn, CFont* pFont, BOOL bPrint)
{
    const int nTitleColumns = m_pTitle->GetColumnCount();
    if (GetModeData() == NULL || nTitleColumns == 0 || pFont == NULL)
        return 0;
    if (nColumn >= nTitleColumns)
        return MeasureMessageColumn(bPrint);
    const int nField = m_pTitle->GetFieldID(nTitleRow, nColumn);
    CClientDC dc(this);
    CFont* pOld = dc.SelectObject(pFont);
    int nWidth = bPrint ? static_cast<int>(dc.GetTextExtent(m_pTitle->GetFieldName(nTitleRow, nColumn)).cx)
                        : MeasureColumnWidth(nTitleRow, nColumn);
    int nCells = 0;
    if (m_pStockList != NULL && m_pStockList->GetCount() > 0) {
        const auto [nFirst, nEnd] = MeasuredRows();
        for (int nRow = nFirst; nRow < nEnd; ++nRow) {
            const CQuoteRow& row = m_rows[static_cast<size_t>(nRow)];
            if (!row.IsSymbolRow())
                continue;
            // The cell as the tiles show it, from the computed fields.
            CString strText;
            m_pCalcService->GetFieldText(row.nIndex, nField, strText);
            nCells = std::max(nCells, FieldTextWidth(&dc, nField, strText, bPrint));
        }
    }
    // The first column also shows the row marker.
    if (nColumn == 0) {
        dc.SelectObject(pFont);
        // The marker widens the cells, not the title: with a title of 80, cells of 50 and a marker
        // of 12, the column stays at 80.
        nCells += dc.GetTextExtent(GetMarkerText()).cx;
    }
    dc.SelectObject(pOld);
    return std::max(nWidth, nCells);
}

// The header comes from the first grid, in the column just after the title columns. Without a grid
// it counts as 0, and without signal data the cue texts are left out.
int CQuotePaneWnd::MeasureMessageColumn(BOOL bPrint)
{
    const CTableColumn* pHeader = !m_grids.empty() ? m_grids.front()->GetColumn(m_pTitle->GetColumnCount()) : NULL;
    int nWidth = pHeader != NULL ? ExtraTextWidth(QUOTE_SIGNAL_FIELD, pHeader->strTitle, bPrint) : 0;
    if (m_spSignalData == NULL)
        return nWidth;
    CQuoteModeData* pData = GetModeData();
    const int nEnd = std::min(pData->m_nScreenStart + GetRowsPerScreen(), m_nRowCount);
    for (int nRow = pData->m_nScreenStart; nRow < nEnd; ++nRow) {
        const CQuoteRow& row = m_rows[static_cast<size_t>(nRow)];
        CString strText;
        if (row.IsSymbolRow() && m_spSignalData->GetCueText(row.strSymbol, strText))
            nWidth = std::max(nWidth, ExtraTextWidth(QUOTE_SIGNAL_FIELD, strText, bPrint));
    }
    return nWidth;
}

// One column serves several title groups, so it must be wide enough for the widest of them. The
// message column has no groups and is measured once.
int CQuotePaneWnd::FitColumnWidth(int nCol, CFont* pFont, BOOL bPrint)
{
    if (nCol >= m_pTitle->GetColumnCount())
        return std::max(CalcCellWidth(0, nCol, WidthFont(FALSE, bPrint), bPrint), 0);
    int nWidth = 0;
    int nPrevField = -1;
    for (int nGroup = 0; nGroup < kFittedGroups; ++nGroup) {
        const int nField = m_pTitle->GetFieldID(nGroup, nCol);
        // Only neighbouring groups are compared: fields 5, 5, 9 are measured twice, but 5, 9, 5
        // three times, which costs time without changing the maximum.
        if (nField == nPrevField)
            continue;
        // On screen the font follows the field's kind, which is why callers may pass a null pFont
        // when not printing.
        CFont* pCellFont = bPrint ? pFont : WidthFont(!IsTextField(nField), FALSE);
        nWidth = std::max(nWidth, CalcCellWidth(nGroup, nCol, pCellFont, bPrint));
        nPrevField = nField;
    }
    return nWidth;
}

// Returns whether a stored width changed. A print fit writes to the same stored widths but leaves
// the grids as they are.
BOOL CQuotePaneWnd::FitColumns(CFont* pFont, BOOL bPrint, BOOL bForce)
{
    CQuoteModeData* pData = GetModeData();
    const int nTitleColumns = m_pTitle->GetColumnCount();
    if (pData == NULL || nTitleColumns == 0 || (bPrint && pFont == NULL))
        return FALSE;
    const int nColumns = nTitleColumns + (pData->m_nShowMessageField != 0 ? 1 : 0);
    std::vector<UINT>& widths = pData->m_arrColumnWidth;
    // New entries start at zero, the mark of an unfitted column. The array is never shortened, so
    // a hidden message column keeps its width.
    if (widths.size() < static_cast<size_t>(nColumns))
        widths.resize(static_cast<size_t>(nColumns), 0);
    BOOL bChanged = FALSE;
    for (int nCol = 0; nCol < nColumns; ++nCol) {
        const UINT nWidth = static_cast<UINT>(FitColumnWidth(nCol, pFont, bPrint));
        UINT& nStored = widths[static_cast<size_t>(nCol)];
        // With 80 stored and 60 measured, a forced fit stores 60 and an unforced one keeps 80.
        const UINT nNew = bForce ? nWidth : std::max(nStored, nWidth);
        if (nNew != nStored) {
            nStored = nNew;
            bChanged = TRUE;
        }
    }
    if (bChanged && !bPrint)
        SetGridColumnWidths(TRUE);
    return bChanged;
}

BOOL CQuotePaneWnd::AutoFitColumns(BOOL bForce)
{
    CQuoteModeData* pData = GetModeData();
    if (pData == NULL || m_pTitle->GetColumnCount() == 0)
        return FALSE;
    // The alignment and the grids' layout mode are set even if no width turns out to change.
    pData->m_nGridAlign = 1;
    for (auto& pGrid : m_grids)
        pGrid->SetLayoutMode(1);
    return FitColumns(NULL, FALSE, bForce);
}

// Measures cached texts in place of the rows, so the cost does not depend on how many rows are
// visible. A field with no cached text is left at its title's width.
int CQuotePaneWnd::GrownColumnWidth(const CFieldTextCache& texts, int nCol)
{
    int nWidth = 0;
    CString strText;
    // The last title row decides, as the title shows one row at a time.
    for (int nGroup = 0; nGroup < kFittedGroups; ++nGroup) {
        const int nField = m_pTitle->GetFieldID(nGroup, nCol);
        nWidth = MeasureColumnWidth(nGroup, nCol);
        if (texts.LookupText(nField, strText))
            nWidth = std::max(nWidth, FieldTextWidth(nField, strText, FALSE));
    }
    if (nCol == 0) {
        CClientDC dc(this);
        CFont* pOld = dc.SelectObject(GetTextFont());
        // Added to the final width, whether the title or the text decided it.
        nWidth += dc.GetTextExtent(GetMarkerText()).cx;
        dc.SelectObject(pOld);
    }
    return nWidth;
}

BOOL CQuotePaneWnd::GrowColumnsFromCache(CFieldTextCache* pTexts)
{
    CQuoteModeData* pData = GetModeData();
    const int nTitleColumns = m_pTitle->GetColumnCount();
    if (pData == NULL || nTitleColumns == 0 || m_pStockList == NULL || pTexts == NULL || pTexts->IsEmpty())
        return FALSE;
    std::vector<UINT>& widths = pData->m_arrColumnWidth;
    const size_t nLast = static_cast<size_t>(nTitleColumns - 1);
    // Widths not fitted yet are the full fit's to set.
    if (widths.empty() || widths.front() == 0 || nLast >= widths.size() || widths[nLast] == 0)
        return FALSE;
    const int nColumns = nTitleColumns + (pData->m_nShowMessageField != 0 ? 1 : 0);
    BOOL bChanged = FALSE;
    for (int nCol = 0; nCol < nColumns; ++nCol) {
        const UINT nWidth = static_cast<UINT>(
            std::max(nCol < nTitleColumns ? GrownColumnWidth(*pTexts, nCol) : MeasureMessageColumn(FALSE), 0));
        // Only the message column can get here, as the test above made sure that the title columns
        // have entries. That is why push_back lands exactly at nCol.
        if (static_cast<size_t>(nCol) >= widths.size()) {
            widths.push_back(nWidth);
            bChanged = TRUE;
        } else if (widths[static_cast<size_t>(nCol)] < nWidth) {
            widths[static_cast<size_t>(nCol)] = nWidth;
            bChanged = TRUE;
        }
    }
    // Cleared only after the columns were measured; the early returns above leave the growth
    // pending.
    pTexts->SetTextGrown(FALSE);
    if (bChanged)
        SetGridColumnWidths(TRUE);
    return bChanged;
}

// Fits one column and replaces its width outright, so it can also shrink. An index equal to the
// title column count means the message column, accepted only while that is shown.
void CQuotePaneWnd::AutoFitColumn(int nCol)
{
    CQuoteModeData* pData = GetModeData();
    const int nTitleColumns = m_pTitle->GetColumnCount();
    if (pData == NULL || nCol < 0 || nCol > nTitleColumns
        || (nCol == nTitleColumns && pData->m_nShowMessageField == 0))
        return;
    const int nWidth = FitColumnWidth(nCol, NULL, FALSE);
    std::vector<UINT>& widths = pData->m_arrColumnWidth;
    // Columns skipped over by the resize get zero and so still count as unfitted.
    if (widths.size() <= static_cast<size_t>(nCol))
        widths.resize(static_cast<size_t>(nCol) + 1, 0);
    widths[static_cast<size_t>(nCol)] = static_cast<UINT>(nWidth);
    for (auto& pGrid : m_grids) {
        pGrid->SetColumnWidth(nCol, nWidth, FALSE);
        pGrid->Invalidate(FALSE);
    }
}

// Widens columns where the visible rows need it and lays the grid out again only if something
// changed.
void CQuotePaneWnd::FitColumnsToRows()
{
    if (!AutoFitColumns(FALSE))
        return;
    CRect rect;
    GetClientRect(&rect);
    RecalcGridLayout(rect.Width(), rect.Height());
}

// Unlike the timer's pass, this forces the widths, so columns may shrink, and it redoes the layout
// whether or not any width changed.
void CQuotePaneWnd::OnAutoFitColumns()
{
    if (GetModeData() == NULL)
        return;
    m_bAutoFitColumns = 1;
    AutoFitColumns(TRUE);
    CRect rect;
    GetClientRect(&rect);
    RecalcGridLayout(rect.Width(), rect.Height());
    SetPageModified(2);
}

// Needs mode data, which the fitting methods check before they call it.
void CQuotePaneWnd::SetGridColumnWidths(BOOL bRedraw)
{
    const std::vector<UINT>& widths = GetModeData()->m_arrColumnWidth;
    for (auto& pGrid : m_grids) {
        // A grid and the stored widths may differ in length; columns beyond the shorter one keep
        // the width they have.
        const int nCount = std::min(pGrid->GetColumnCount(), static_cast<int>(widths.size()));
        for (int nCol = 0; nCol < nCount; ++nCol)
            pGrid->SetColumnWidth(nCol, static_cast<int>(widths[static_cast<size_t>(nCol)]), FALSE);
        if (bRedraw)
            pGrid->Invalidate(FALSE);
    }
}
