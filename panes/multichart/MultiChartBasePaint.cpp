/*
 * Computes the common scale and layout of the chart grid and paints it through a cached memory DC.
 * Cell ranges are joined into one range, rounded to three levels, and the width of the level
 * labels then fixes where the cells lie. OnPaint lets DrawContent fill and lay out the buffer and
 * DrawSteps draw it in layers, then copies the whole clip box or just the dirty frames. m_dirty,
 * m_bRedrawAll, m_bClipAtOrigin and the last label width decide between the two and are settled at
 * the end of OnPaint. Painting titles also collects the alert marks that are kept in step with the
 * alert manager.
 */
#include "panes/multichart/MultiChartBase.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/MemDCCache.h"
#include "frame/MainFrame.h"
#include "outside/MULog/MULog.h"
#include "outside/muKWSymbolAlertMgr/muKWSymbolAlertMgr.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/ExchAuthUtil.h"
#include "pages/views/muView.h"
#include "tools/AlertTextPane.h"
#include "panes/multichart/MultiChartModeData.h"
#include "quotedata/DrawPrimitives.h"
#include "quotedata/StockList.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kBack = 20;
constexpr int kLabelText = 22;
constexpr int kUp = 28;
constexpr int kDown = 29;
// Lower limits for a cell. In a very small window the cells keep this size and run past the client
// area instead of shrinking to nothing.
constexpr int kMinCellHeight = 20;
constexpr int kMinCellWidth = 30;
constexpr int kDateField = 3;
constexpr int kStateField = 5;
constexpr int kHaltField = 12;
constexpr int kEodField = 714;
constexpr int kDate0Field = 124;
constexpr int kDate1Field = 125;
constexpr int kPerfLogLevel = 64;

const CMULog s_log;

// One cache serves OnPaint and Print of all charts, so earlier contents of the buffer cannot be
// relied on. OnPaint therefore copies only what it has just drawn.
CMemDCCache& PaintCache()
{
    static CMemDCCache s_cache;
    return s_cache;
}

// Reads a date field as a number. The placeholder "--" and text without leading digits both give
// 0, which SetItemTradePeriods treats as "no date".
int FieldDate(CStockKey* pKey, int nField)
{
    CString strText;
    pKey->GetFieldString(nField, strText, 0);
    return strText == "--" ? 0 : std::atoi(static_cast<LPCTSTR>(strText));
}

CSize TextSize(CDC* pDC, CFont* pFont, const CString& str)
{
    CFont* pOld = pDC->SelectObject(pFont);
    const CSize size = pDC->GetTextExtent(str);
    pDC->SelectObject(pOld);
    return size;
}

} // namespace

// Divides the space left after the bar, the labels and one pixel between neighbours. For 1000 x
// 602 pixels, 3 rows, 4 columns, labels 40 wide and no bar, a cell is (1000 - 40 - 3) / 4 = 239
// wide and (602 - 2) / 3 = 200 high.
CSize CMultiChartBase::CellSizeOf(const CRect& rc, int nRows, int nCols, int nLabelWidth, BOOL bBar)
{
    if (nRows <= 0 || nCols <= 0)
        return CSize(0, 0);
    const int s = bBar ? BAR_SIZE : 0;
    const int h = std::max(kMinCellHeight, (rc.Height() - (nRows - 1)) / nRows);
    const int w = std::max(kMinCellWidth, (rc.Width() - s - nLabelWidth - (nCols - 1)) / nCols);
    return CSize(w, h);
}

// Runs on each paint with the buffer's DC and from Relayout without one, when a desktop DC does
// the measuring. m_nLabelWidth must be up to date, as the cells start to the right of the labels.
BOOL CMultiChartBase::CalcLayout(CDC* pDC, CRect rc)
{
    // Emptied before the early returns, so that a failed layout leaves no label rectangles from an
    // earlier one.
    for (CRect& rcLabel : m_rcLabels)
        rcLabel.SetRectEmpty();
    CMultiChartModeData* pData = GetModeData();
    if (rc.IsRectEmpty() || pData == NULL)
        return FALSE;
    CClientDC desktop(NULL);
    CDC* pMeasure = pDC != NULL ? pDC : &desktop;
    CFont* pSmall = pData->GetSmallerFont(1);
    CFont* pLarge = pData->GetLargerFont(0);
    if (pSmall == NULL || pLarge == NULL)
        return FALSE;
    // Growing by a pixel puts the top of the first row at y = -1, just outside the client area.
    // The left side then moves in by the width of "0.".
    rc.InflateRect(1, 1);
    rc.left += static_cast<int>(TextSize(pMeasure, pSmall, "0.").cx);
    if (rc.left > rc.right)
        return FALSE;
    if (IsHorzPaging())
        rc.bottom -= BAR_SIZE;
    if (m_pList == nullptr || m_nRows <= 0 || m_nCols <= 0)
        return FALSE;
    const CSize cell = CellSizeOf(rc, m_nRows, m_nCols, m_nLabelWidth, ListExceedsCells());
    for (int r = 0; r < m_nRows && r < static_cast<int>(m_rcLabels.size()); ++r) {
        const int nTop = r == 0 ? rc.top : m_rcLabels[static_cast<size_t>(r - 1)].bottom + 1;
        m_rcLabels[static_cast<size_t>(r)] = CRect(rc.left, nTop, rc.left + m_nLabelWidth, nTop + cell.cy);
    }
    const int w = static_cast<int>(TextSize(pMeasure, pSmall, "00:00").cx);
    // The cells reach back into the label column by half a time label.
    const int x0 = rc.left + m_nLabelWidth - w / 2 + 1;
    const int nShown = GetShownCount();
    for (int k = 0; k < nShown; ++k) {
        const int r = k / m_nCols;
        const int c = k % m_nCols;
        // With x0 = 50 and cells 100 wide the columns start at 50, 150 and 251: the second begins
        // where the first ends, later ones leave one pixel. Rows follow the same rule.
        const int x = c == 0 ? x0 : x0 + c * cell.cx + c - 1;
        const int y = r == 0 ? rc.top : rc.top + r * cell.cy + r - 1;
        CMChartItem& item = GetCell(k);
        item.SetHorzExtent(x, x + cell.cx);
        item.SetVertExtent(y, y + cell.cy);
        if (CStockKey* pKey = GetCellKey(k))
            item.SetShowStatusIcon(HasStatusIcon(pKey));
    }
    const int nLineHeight = static_cast<int>(TextSize(pMeasure, pLarge, "國").cy) + 1;
    // A separate pass, after extents and icon flags are set, arranges the inside of the cells.
    for (int k = 0; k < nShown; ++k)
        GetCell(k).CalcLayout(pMeasure, pSmall, nLineHeight, pData->GetVolChart());
    return TRUE;
}

BOOL CMultiChartBase::HasStatusIcon(CStockKey* pKey)
{
    const int nState = pKey->GetField(kStateField);
    const int nHalt = pKey->GetField(kHaltField);
    return nState == 10 || nState == 11 || nState == 12 || nState == 50 || nState == 51 || nState == 55 ||
        nHalt == 49 || nHalt == 50;
}

// A NULL key answers FALSE, so a cell without a key still gets its background and frame.
BOOL CMultiChartBase::IsEndOfDayOnly(CStockKey* pKey)
{
    return pKey != NULL && CExchAuthUtil::IsEOD(pKey->GetExchID(), pKey->GetField(kEodField));
}

BOOL CMultiChartBase::Relayout()
{
    // Must be cleared first, because CalcCommonTitleMode can only raise the value. The layout
    // comes before it so that titles are judged against their new widths.
    m_nTitleMode = 0;
    if (GetSafeHwnd() == NULL)
        return FALSE;
    CRect rc;
    GetClientRect(&rc);
    if (rc.IsRectEmpty() || !CalcLayout(NULL, rc))
        return FALSE;
    CalcCommonTitleMode();
    return TRUE;
}

// Takes the highest mode among the shown cells, so that all titles are drawn alike: modes 0, 2 and
// 1 give 2.
void CMultiChartBase::CalcCommonTitleMode()
{
    CMultiChartModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    CFont* pDigit = pData->GetFont(1);
    CFont* pText = pData->GetFont(0);
    const int nShown = GetShownCount();
    for (int k = 0; k < nShown; ++k)
        if (CStockKey* pKey = GetCellKey(k))
            m_nTitleMode = std::max(m_nTitleMode, GetCell(k).CalcTitleMode(pKey, pData, pDigit, pText));
}

// Recomputes the mode of one cell and takes the maximum over the stored modes of all, so the
// common mode can fall as well as rise. Both output pointers are written without a test and must
// be valid.
BOOL CMultiChartBase::UpdateItemTitleMode(CStockKey* pKey, int nCell, CRect* pRepaint, int* pChanged)
{
    pRepaint->SetRectEmpty();
    *pChanged = 0;
    const int nOld = m_nTitleMode;
    m_nTitleMode = 0;
    CMultiChartModeData* pData = GetModeData();
    const int nShown = GetShownCount();
    if (pData == NULL || nShown == 0 || pData->GetFont(1) == NULL || pData->GetFont(0) == NULL) {
        // With no cells or fonts the old mode is put back, so the zero set above does not look
        // like a change.
        m_nTitleMode = nOld;
        return FALSE;
    }
    GetCell(nCell).CalcTitleMode(pKey, pData, pData->GetFont(1), pData->GetFont(0));
    for (int k = 0; k < nShown; ++k)
        m_nTitleMode = std::max(m_nTitleMode, GetCell(k).GetTitleMode());
    *pRepaint = GetCell(nCell).GetTitleArea(m_nTitleMode != 0);
    *pChanged = m_nTitleMode != nOld;
    return TRUE;
}

// A negative index means the mark's item. Without a key all periods become zero, which
// IsMarkComparable reads as having no period. Dates and times are passed on in pairs, one pair for
// each of two sessions.
BOOL CMultiChartBase::SetItemTradePeriods(CStockKey* pKey, int nCell)
{
    CMChartItem& item = nCell < 0 ? m_markCell : GetCell(nCell);
    if (pKey == NULL) {
        item.SetTradePeriods(0, 0, 0, 0, 0, 0);
        return FALSE;
    }
    CMultiChartModeData* pData = GetModeData();
    const BOOL bMarkFlag = nCell >= 0 && pData != NULL && pData->GetMark();
    const int nDate = FieldDate(pKey, kDateField);
    int nDates[2] = {nDate, nDate};
    const int fields[2] = {kDate0Field, kDate1Field};
    for (int i = 0; i < 2; ++i) {
        const int n = FieldDate(pKey, fields[i]);
        // Each session starts with the key's own date; a separate session date replaces it only if
        // present and different.
        if (n != 0 && n != nDate)
            nDates[i] = n;
    }
    const int nType = pKey->GetSymbolType();
    // Minutes added after the close. While a mark is shown, the cells use 10 whatever their type.
    const int nExtra = bMarkFlag || nType == 2 || nType == 3 || nType == 4 || nType == 11 || nType == 15 ? 10 : 7;
    int nStart[2] = {0, 0};
    int nEnd[2] = {0, 0};
    int nPeriods = 0;
    for (int i = 0; i < 2; ++i) {
        const int v = pKey->GetTradeTime(i);
        if (v <= 0 || v == CMChartItem::NO_VALUE)
            break;
        // Both times are packed in one number. 9301130 splits into 930 and 1130: the start is (9 *
        // 60 + 30) * 60 = 34200 seconds, and the end with 7 extra minutes is 697 * 60 = 41820.
        const int nFrom = v / 10000;
        const int nTo = v % 10000;
        nStart[i] = (nFrom / 100 * 60 + nFrom % 100) * 60;
        nEnd[i] = (nTo / 100 * 60 + nTo % 100 + nExtra) * 60;
        ++nPeriods;
    }
    // The extra minutes belong after the last session only. With two sessions the first end goes
    // back from 41820 to 41400, the plain 11:30.
    if (nPeriods == 2)
        nEnd[0] -= nExtra * 60;
    item.SetTradePeriods(nDates[0], nStart[0], nEnd[0], nDates[1], nStart[1], nEnd[1]);
    return TRUE;
}

BOOL CMultiChartBase::SetAllTradePeriods()
{
    const int nShown = GetShownCount();
    for (int k = 0; k < nShown; ++k)
        SetItemTradePeriods(GetCellKey(k), k);
    CMultiChartModeData* pData = GetModeData();
    if (pData != NULL && pData->GetMark())
        if (CStockKey* pMark = GetMarkKey())
            SetItemTradePeriods(pMark, -1);
    return TRUE;
}

// The mark influences the scale only if some cell has the same date and a trading period
// overlapping one of the mark's. SetItemTradePeriods must therefore have run for the mark
// beforehand.
BOOL CMultiChartBase::IsMarkComparable()
{
    CStockKey* pMark = GetMarkKey();
    if (pMark == NULL)
        return FALSE;
    const int nMarkDate = pMark->GetField(kDateField);
    const int nShown = GetShownCount();
    for (int k = 0; k < nShown; ++k) {
        CStockKey* pKey = GetCellKey(k);
        if (pKey == NULL || pKey->GetField(kDateField) != nMarkDate)
            continue;
        for (int p = 0; p < 2; ++p) {
            int nDate = 0;
            int nStart = 0;
            int nEnd = 0;
            m_markCell.GetTradePeriod(p, &nDate, &nStart, &nEnd);
            if (nStart != nEnd && GetCell(k).HasPeriodOverlap(nDate, nStart, nEnd))
                return TRUE;
        }
    }
    return FALSE;
}

// Joins the percentage ranges of the cells and, if comparable, of the mark. With bRefresh the
// items read their prices again, and a cell that fails is left out; without it the ranges already
// stored are used, which keeps an update for one tick cheap.
void CMultiChartBase::CalcDataRange(BOOL bRefresh)
{
    m_dDataMax = 0;
    m_dDataMin = 0;
    double dMax = 0;
    double dMin = 0;
    auto join = [&](double dHigh, double dLow) {
        // Both zero means that nothing has been joined yet. The first range is taken over as it
        // is, so that zero does not act as a value of its own.
        if (dMax == 0 && dMin == 0) {
            dMax = dHigh;
            dMin = dLow;
            return;
        }
        dMax = std::max(dMax, dHigh);
        dMin = std::min(dMin, dLow);
    };
    const int nShown = GetShownCount();
    for (int k = 0; k < nShown; ++k) {
        CStockKey* pKey = GetCellKey(k);
        if (pKey == NULL || (bRefresh && !GetCell(k).CalcPriceRange(pKey, NULL)))
            continue;
        double dHigh = 0;
        double dLow = 0;
        if (GetCell(k).CalcRangePercent(pKey, &dHigh, &dLow))
            join(dHigh, dLow);
    }
    CMultiChartModeData* pData = GetModeData();
    CStockKey* pMark = GetMarkKey();
    if (pData != NULL && pData->GetMark() && pMark != NULL && IsMarkComparable()) {
        if (bRefresh)
            m_markCell.CalcPriceRange(pMark, NULL);
        double dHigh = 0;
        double dLow = 0;
        if (m_markCell.CalcRangePercent(pMark, &dHigh, &dLow))
            join(dHigh, dLow);
    }
    // Zero stays in the middle: 250 and -120 become 250 and -250, and a grid with only gains from
    // 40 to 130 becomes 130 and -130.
    const double dRange = std::max(dMax, -dMin);
    m_dDataMax = dRange;
    m_dDataMin = -dRange;
}

// Rounds outward to whole hundreds, one hundred being one percent: 250 and -250 give 300, 0 and
// -300. Expects a maximum not below zero and a minimum not above it, as CalcDataRange supplies. No
// range at all gives FALSE and three zeros.
BOOL CMultiChartBase::LevelsOf(double dMax, double dMin, int levels[3])
{
    levels[0] = levels[1] = levels[2] = 0;
    if (dMax == 0 && dMin == 0)
        return FALSE;
    int a = static_cast<int>(dMax);
    int b = static_cast<int>(dMin);
    // Happens for ranges under one unit: 0.4 and -0.4 both truncate to 0 and are spread to 100 and
    // -100, so the scale never has zero height.
    if (a == b) {
        a += 100;
        b -= 100;
    } else {
        if (a % 100 != 0)
            a = (a / 100 + 1) * 100;
        if (b % 100 != 0)
            b = (b / 100 - 1) * 100;
    }
    levels[0] = a;
    levels[1] = (a + b) / 2;
    levels[2] = b;
    return TRUE;
}

// Without data, top and bottom end up equal, which DrawLevels and DrawSteps take as the sign to
// draw no lines.
BOOL CMultiChartBase::CalcLevels(int* pChanged)
{
    if (pChanged != NULL)
        *pChanged = 0;
    if (!LevelsOf(m_dDataMax, m_dDataMin, m_levels)) {
        m_dTop = m_dDataMax;
        m_dBottom = m_dDataMin;
        return FALSE;
    }
    // Compared before the new limits are stored. A moved scale shifts the lines of all cells, so a
    // partial redraw would leave clean cells on the old one.
    if (m_levels[0] != m_dTop || m_levels[2] != m_dBottom) {
        m_bRedrawAll = 1;
        if (pChanged != NULL)
            *pChanged = 1;
    }
    m_dTop = m_levels[0];
    m_dBottom = m_levels[2];
    return TRUE;
}

// Values are hundredths of a percent: 300 is written "3%", 150 is written "1.50%".
CString CMultiChartBase::LevelText(int nValue)
{
    CString strText;
    strText.Format(nValue % 100 == 0 ? "%.f%%" : "%.2f%%", nValue / 100.0);
    return strText;
}

// Has to follow CalcLevels, whose three texts it measures. Without a font the width remains 0 and
// the answer is FALSE.
BOOL CMultiChartBase::CalcLabelWidth(CDC* pDC)
{
    m_nLabelWidth = 0;
    CMultiChartModeData* pData = GetModeData();
    CFont* pFont = pData != NULL ? pData->GetSmallerFont(1) : NULL;
    if (pFont == NULL)
        return FALSE;
    CClientDC desktop(NULL);
    CDC* pMeasure = pDC != NULL ? pDC : &desktop;
    for (int nLevel : m_levels)
        m_nLabelWidth = std::max(m_nLabelWidth, static_cast<int>(TextSize(pMeasure, pFont, LevelText(nLevel)).cx));
    return TRUE;
}

// The limits are zeroed first, so whenever there is data CalcLevels sees a difference and asks for
// a full redraw.
BOOL CMultiChartBase::RecalcScale(int* pChanged)
{
    if (pChanged != NULL)
        *pChanged = 0;
    m_dTop = 0;
    m_dBottom = 0;
    CalcDataRange(TRUE);
    CalcLevels(pChanged);
    return CalcLabelWidth(NULL);
}

// Refreshes the range of one cell, by its new ticks alone if bIncremental, and rebuilds the common
// scale from the stored ranges. A failed range does not stop it; the answer only tells whether the
// label width could be measured.
BOOL CMultiChartBase::UpdateScaleForItem(CStockKey* pKey, int nCell, int* pChanged, BOOL bIncremental)
{
    *pChanged = 0;
    if (pKey != NULL) {
        if (bIncremental)
            GetCell(nCell).UpdatePriceRange(pKey, NULL);
        else
            GetCell(nCell).CalcPriceRange(pKey, NULL);
    }
    CalcDataRange(FALSE);
    CalcLevels(pChanged);
    return CalcLabelWidth(NULL);
}

// Stricter than the version for cells: if the mark's range cannot be computed, the scale stays
// untouched and the answer is FALSE. A NULL key skips that step but still renews the scale.
BOOL CMultiChartBase::UpdateScaleForMark(CStockKey* pKey, int* pChanged, BOOL bIncremental)
{
    *pChanged = 0;
    if (pKey != NULL &&
        !(bIncremental ? m_markCell.UpdatePriceRange(pKey, NULL) : m_markCell.CalcPriceRange(pKey, NULL)))
        return FALSE;
    CalcDataRange(FALSE);
    CalcLevels(pChanged);
    CalcLabelWidth(NULL);
    return TRUE;
}

BOOL CMultiChartBase::CalcAllVolumes(int*)
{
    const int nShown = GetShownCount();
    for (int k = 0; k < nShown; ++k) {
        CMChartItem& item = GetCell(k);
        item.ResetVolumes();
        if (CStockKey* pKey = GetCellKey(k)) {
            item.BuildVolumeBuckets(pKey);
            item.CalcMaxVolume();
            item.CalcVolumeScale(NULL);
        }
    }
    return TRUE;
}

// The order is fixed: buckets, then their maximum, then the scale made from it. The first failure
// ends the chain without touching *pChanged, so the caller must set it beforehand.
BOOL CMultiChartBase::CalcItemVolumes(CStockKey* pKey, int nCell, int* pChanged)
{
    if (pKey == NULL)
        return FALSE;
    CMChartItem& item = GetCell(nCell);
    item.ClearVolumeBuckets();
    return item.BuildVolumeBuckets(pKey) && item.CalcMaxVolume() && item.CalcVolumeScale(pChanged);
}

// An empty set means full redraw, as when the window is merely uncovered. So do a set covering all
// shown cells, a changed label width, which moves every cell, and the two flags.
BOOL CMultiChartBase::IsFullRedraw() const
{
    return m_dirty.empty() || static_cast<int>(m_dirty.size()) >= const_cast<CMultiChartBase*>(this)->GetShownCount() ||
        m_nLastLabelWidth != m_nLabelWidth || m_bRedrawAll || m_bClipAtOrigin;
}

BOOL CMultiChartBase::IsVisitedCell(int k) const
{
    return IsFullRedraw() || m_dirty.count(k) != 0;
}

// The label width goes first because the layout starts the cells beside the labels.
void CMultiChartBase::OnPaneSized()
{
    CalcLabelWidth(NULL);
    Relayout();
    Invalidate();
}

void CMultiChartBase::OnPaint()
{
    // Constructed before any return, since it validates the window; otherwise Windows would keep
    // sending paint messages. An early return leaves m_dirty and the flags for the next paint.
    CPaintDC dc(this);
    const BOOL bMeasure = GetAppContext() != NULL && GetAppContext()->IsLogPerformance();
    LARGE_INTEGER start = {};
    if (bMeasure)
        QueryPerformanceCounter(&start);
    CRect rcClient;
    GetClientRect(&rcClient);
    CDC* pMem = PaintCache().GetMemDC(rcClient.Width(), rcClient.Height(), FALSE);
    CRect rcClip;
    ::GetClipBox(dc.GetSafeHdc(), &rcClip);
    if (pMem == NULL || rcClient.IsRectEmpty())
        return;
    if (rcClip.IsRectEmpty())
        rcClip = rcClient;
    CRgn rgn;
    rgn.CreateRectRgnIndirect(&rcClip);
    // The buffer gets the clip of the window, and DrawContent reads it back from there. It is
    // removed afterwards because the DC goes on living in the cache.
    pMem->SelectClipRgn(&rgn);
    DrawContent(pMem);
    pMem->SelectClipRgn(NULL);
    // Asked after DrawContent, which may have set m_bClipAtOrigin. Fill and copy thus follow the
    // same decision.
    const BOOL bFull = IsFullRedraw();
    if (bFull)
        dc.BitBlt(rcClip.left, rcClip.top, rcClip.Width(), rcClip.Height(), pMem, rcClip.left, rcClip.top, SRCCOPY);
    else {
        const int nCols = std::max(1, m_nCols);
        for (int k : m_dirty) {
            CRect rc = GetCell(k).GetFrameRect();
            // The labels lie left of the first column, outside its frame, so the copy is widened
            // to the window edge. DrawContent widens its fill in the same way.
            if (k % nCols == 0)
                rc.left = 0;
            dc.BitBlt(rc.left, rc.top, rc.Width(), rc.Height(), pMem, rc.left, rc.top, SRCCOPY);
        }
    }
    if (bMeasure) {
        LARGE_INTEGER end = {};
        QueryPerformanceCounter(&end);
        const LONGLONG nPerMs = GetAppContext()->GetPerfCountsPerMs();
        const int nMs = nPerMs > 0 ? static_cast<int>((end.QuadPart - start.QuadPart) / nPerMs) : 0;
        // Paints of up to 10 milliseconds are not logged. Both texts share one argument list: the
        // full form uses the first number, the other both.
        if (nMs > 10)
            s_log(kPerfLogLevel, "MChart").Write(
                bFull ? "MChart fnOnDraw ReDraw All ([%d]millisecs)!" : "MChart fnOnDraw Draw %d Charts ([%d]millisecs)!",
                bFull ? nMs : static_cast<int>(m_dirty.size()), nMs);
    }
    // Reset only now, as all drawing steps and the copy above read these members through
    // IsFullRedraw.
    m_nLastLabelWidth = m_nLabelWidth;
    m_bRedrawAll = 0;
    m_bClipAtOrigin = 0;
    m_dirty.clear();
}

void CMultiChartBase::DrawContent(CDC* pDC)
{
    CMultiChartModeData* pData = GetModeData();
    CRect rcClient;
    GetClientRect(&rcClient);
    if (pDC == NULL || pData == NULL || rcClient.IsRectEmpty())
        return;
    CRect rcClip;
    ::GetClipBox(pDC->GetSafeHdc(), &rcClip);
    // A clip from the corner forces a full redraw, so this must precede the IsFullRedraw call
    // below. It also covers whole-client repaints requested without entries in m_dirty.
    if (rcClip.TopLeft() == CPoint(0, 0))
        m_bClipAtOrigin = 1;
    if (rcClip.IsRectEmpty())
        rcClip = rcClient;
    CColorSet* pColors = GetColors();
    const COLORREF crBack = pColors != NULL ? pColors->GetColor(kBack) : RGB(0, 0, 0);
    if (IsFullRedraw())
        pDC->FillSolidRect(&rcClip, crBack);
    else {
        const int nCols = std::max(1, m_nCols);
        for (int k : m_dirty) {
            CRect rc = GetCell(k).GetFrameRect();
            if (k % nCols == 0)
                rc.left = 0;
            pDC->FillSolidRect(&rc, crBack);
        }
    }
    if (!CalcLayout(pDC, rcClient))
        return;
    DrawSteps(pDC, rcClip);
}

// The order is the stacking order: backgrounds, first title pass, time axes, levels, frames,
// volume bars, the mark's line, price lines and the second title pass on top.
void CMultiChartBase::DrawSteps(CDC* pDC, const CRect& rcClip)
{
    CMultiChartModeData* pData = GetModeData();
    const int nShown = GetShownCount();
    for (int k = 0; k < nShown; ++k)
        if (IsVisitedCell(k) && !IsEndOfDayOnly(GetCellKey(k)))
            GetCell(k).DrawBackground(pDC);
    DrawTitles(pDC, rcClip, TRUE);
    CFont* pSmall = pData->GetSmallerFont(1);
    for (int k = 0; k < nShown; ++k) {
        CStockKey* pKey = GetCellKey(k);
        if (IsVisitedCell(k) && pKey != NULL && !IsEndOfDayOnly(pKey))
            GetCell(k).DrawTimeAxis(pDC, pSmall);
    }
    DrawLevels(pDC, pSmall);
    for (int k = 0; k < nShown; ++k)
        if (IsVisitedCell(k) && !IsEndOfDayOnly(GetCellKey(k)))
            GetCell(k).DrawFrame(pDC);
    // Volume bars and lines are drawn for clean cells too. In a partial redraw these pixels stay
    // in the buffer, because OnPaint copies dirty frames only.
    if (pData->GetVolChart())
        for (int k = 0; k < nShown; ++k)
            GetCell(k).DrawVolumeBars(pDC);
    if (m_dTop != m_dBottom) {
        CStockKey* pMark = GetMarkKey();
        if (pData->GetMark() && pMark != NULL && pMark->GetTickCurrentIndex(CMChartItem::TICK_LIST) > 0) {
            const int nMarkDate = pMark->GetField(kDateField);
            // Only cells of the mark's date show it, as a line from another day would not fit
            // their time axis. Drawn first, it lies beneath the cell's own line.
            for (int k = 0; k < nShown; ++k) {
                CStockKey* pKey = GetCellKey(k);
                if (pKey != NULL && pKey->GetField(kDateField) == nMarkDate)
                    GetCell(k).DrawMarkLine(pDC, pMark, pKey, m_dTop, m_dBottom);
            }
        }
        for (int k = 0; k < nShown; ++k)
            if (CStockKey* pKey = GetCellKey(k))
                GetCell(k).DrawPriceLine(pDC, pKey, m_dTop, m_dBottom);
    }
    DrawTitles(pDC, rcClip, FALSE);
}

void CMultiChartBase::DrawLevels(CDC* pDC, CFont* pFont)
{
    if (pFont == NULL || m_dTop == m_dBottom)
        return;
    const int nFontHeight = static_cast<int>(TextSize(pDC, pFont, "0").cy);
    const int nShown = GetShownCount();
    for (int r = 0; r < m_nRows && r < static_cast<int>(m_rcLabels.size()); ++r) {
        // The first cell of a row supplies the height for the whole row, because cells in a row
        // share their vertical extent.
        const int k0 = r * m_nCols;
        int nPrevious = 0;
        for (int i = 0; i < 3; ++i) {
            const int nLevel = m_levels[i];
            if (nLevel > m_dTop || nLevel < m_dBottom)
                continue;
            if (i > 0 && nLevel >= nPrevious)
                break;
            nPrevious = nLevel;
            if (k0 >= nShown)
                continue;
            const CRect rcChart = GetCell(k0).GetChartRect();
            if (rcChart.Height() <= nFontHeight)
                continue;
            const int y = GetCell(k0).PriceToY(nLevel, m_dTop, m_dBottom);
            // In a low chart the middle label would collide with its neighbours. With text 12
            // high, a chart of 20 loses the zero label but keeps its grid line, and one of 12 or
            // less gets neither labels nor lines.
            if (rcChart.Height() > 2 * nFontHeight || nLevel != 0)
                DrawLevelLabel(pDC, pFont, nLevel, m_rcLabels[static_cast<size_t>(r)], y);
            for (int k = k0; k < k0 + m_nCols && k < nShown; ++k)
                if (IsVisitedCell(k) && !IsEndOfDayOnly(GetCellKey(k)))
                    GetCell(k).DrawGridLine(pDC, y);
        }
    }
}

// Sets the text flush right and centred on the grid line, clipped to the row's label rectangle.
// Colour follows the sign. Font and colours are put back for the next step.
void CMultiChartBase::DrawLevelLabel(CDC* pDC, CFont* pFont, int nValue, const CRect& rcLabel, int y)
{
    CColorSet* pColors = GetColors();
    if (pColors == NULL)
        return;
    const int nColor = nValue > 0 ? kUp : nValue < 0 ? kDown : kLabelText;
    const COLORREF crOldText = pDC->SetTextColor(pColors->GetColor(nColor));
    const COLORREF crOldBack = pDC->SetBkColor(pColors->GetColor(kBack));
    CFont* pOld = pDC->SelectObject(pFont);
    const CString strText = LevelText(nValue);
    const CSize size = pDC->GetTextExtent(strText);
    ::ExtTextOut(pDC->GetSafeHdc(), rcLabel.right - static_cast<int>(size.cx), y - static_cast<int>(size.cy) / 2,
        ETO_CLIPPED, &rcLabel, strText, static_cast<UINT>(strText.GetLength()), NULL);
    pDC->SelectObject(pOld);
    pDC->SetTextColor(crOldText);
    pDC->SetBkColor(crOldBack);
}

// Called twice per paint; bFirstPass tells the cell which part to draw. m_paintedMarks is cleared
// on each call, so the second pass does not double the marks.
void CMultiChartBase::DrawTitles(CDC* pDC, const CRect& rcClip, BOOL bFirstPass)
{
    CMultiChartModeData* pData = GetModeData();
    const int nShown = GetShownCount();
    if (pData == NULL || nShown == 0 || pData->GetFont(1) == NULL || pData->GetFont(0) == NULL)
        return;
    const int nFirst = GetFirstIndex();
    IKWSymbolAlertMgr* pAlerts = GetIKWSymbolAlertMgr();
    m_paintedMarks.clear();
    for (int k = 0; k < nShown; ++k) {
        CMChartItem& item = GetCell(k);
        if (CStockKey* pKey = GetCellKey(k)) {
            item.DrawTitle(pDC, pKey, pData, m_nTitleMode, pData->GetFont(1), pData->GetFont(0), rcClip, bFirstPass);
            if (pAlerts != NULL && !item.GetAlertMark().m_strID.IsEmpty())
                m_paintedMarks.push_back(item.GetAlertMark());
            continue;
        }
        // A cell without a key shows the plain symbol from the list, in the first pass only.
        CString strSymbol;
        if (m_pList == nullptr || nFirst + k >= m_pList->GetCount() ||
            m_pList->GetSymbolStr(nFirst + k, strSymbol, FALSE) <= 0 || strSymbol.IsEmpty())
            return;
        if (bFirstPass)
            item.DrawTitleText(pDC, strSymbol, pData->GetFont(0));
    }
    if (pAlerts != NULL)
        SyncAlertMarks();
    if (pAlerts != NULL && !m_paintedMarks.empty())
        pAlerts->DrawMarks(GetSafeHwnd(), pDC, m_paintedMarks, 0);
}

// Brings the alert manager up to date with the marks just painted. m_registeredMarks holds what it
// was last told. Without a manager or inspector window, or in borderless full screen, that record
// stays unchanged and a later paint tries again.
void CMultiChartBase::SyncAlertMarks()
{
    IKWSymbolAlertMgr* pAlerts = GetIKWSymbolAlertMgr();
    CMainFrame* pMain = GetMainFrameOf(this);
    CAlertTextPane* pInspector = pMain != NULL ? pMain->GetAlertInspector() : NULL;
    if (pAlerts == NULL || pInspector == NULL || pInspector->GetSafeHwnd() == NULL || IsBorderlessFullScreenOf(this))
        return;
    auto findText = [](const std::vector<CSymbolAlertMark>& marks, const CString& strID) {
        return std::find_if(marks.begin(), marks.end(), [&](const CSymbolAlertMark& m) { return m.m_strID == strID; });
    };
    if (m_registeredMarks.empty()) {
        m_registeredMarks = m_paintedMarks;
        if (!m_registeredMarks.empty())
            pAlerts->RegisterMarks(GetSafeHwnd(), m_registeredMarks, 0, pInspector, m_pMarkTip);
        return;
    }
    std::vector<CSymbolAlertMark> added;
    std::vector<CSymbolAlertMark> moved;
    for (const CSymbolAlertMark& mark : m_paintedMarks) {
        const auto it = findText(m_registeredMarks, mark.m_strID);
        // Marks are matched by ID: an unknown one is new, a known one with another rectangle has
        // moved, and an identical one causes no call.
        if (it == m_registeredMarks.end())
            added.push_back(mark);
        else if (it->m_rect != mark.m_rect)
            moved.push_back(mark);
    }
    if (!added.empty())
        for (const CSymbolAlertMark& mark : m_registeredMarks)
            if (findText(m_paintedMarks, mark.m_strID) == m_paintedMarks.end())
                pAlerts->RemoveMarks(GetSafeHwnd(), mark.m_strID);
    if (!moved.empty())
        pAlerts->UpdateMarks(GetSafeHwnd(), moved, TRUE, 0);
    if (!added.empty())
        pAlerts->RegisterMarks(GetSafeHwnd(), added, 0, pInspector, m_pMarkTip);
    m_registeredMarks = m_paintedMarks;
}

// Emptying both lists makes the next sync register everything from scratch. The manager is reached
// only while the window handle still exists.
void CMultiChartBase::UnregisterAlertMarks()
{
    if (IKWSymbolAlertMgr* pAlerts = GetIKWSymbolAlertMgr(); pAlerts != NULL && GetSafeHwnd() != NULL)
        pAlerts->RemoveMarks(GetSafeHwnd(), "");
    m_registeredMarks.clear();
    m_paintedMarks.clear();
}

void CMultiChartBase::Print(CDC* pDC, int nScale)
{
    CMultiChartModeData* pData = GetModeData();
    if (pData == NULL || pDC == NULL)
        return;
    BOOL bPreview = FALSE;
    if (CMainFrame* pMain = GetMainFrameOf(this))
        if (CmuView* pView = pMain->GetActivePageView())
            bPreview = pView->IsPrintPreview();
    CRect rcClient;
    GetClientRect(&rcClient);
    CDC* pMem = PaintCache().GetMemDC(rcClient.Width(), rcClient.Height(), !bPreview);
    if (pMem == NULL)
        return;
    // An empty set makes every step visit all cells. The flag stays set afterwards, so the next
    // paint on screen is a full one as well.
    m_dirty.clear();
    m_bRedrawAll = 1;
    CColorSet* pColors = GetColors();
    pMem->FillSolidRect(&rcClient, pColors != NULL ? pColors->GetColor(kBack) : RGB(0, 0, 0));
    if (CalcLayout(pMem, rcClient))
        DrawSteps(pMem, rcClient);
    PaintFromMemDC(pDC, pMem, rcClient, bPreview);
    // The button and scrollbars are windows of their own and missing from the buffer, so they are
    // printed separately, and only if the list overflows the grid.
    if (m_pList == nullptr || m_nRows == 0 || !ListExceedsCells())
        return;
    auto printAt = [&](CWnd& wnd, auto print) {
        CRect rc;
        wnd.GetWindowRect(&rc);
        ScreenToClient(&rc);
        // Setting the origin returns the old one, which is needed for both the shift and the
        // restoration. With origin (100, 50), a control at (10, 200) and scale 4, the new origin
        // is (140, 850).
        const CPoint org = pDC->SetViewportOrg(0, 0);
        pDC->SetViewportOrg(org.x + rc.left * nScale, org.y + rc.top * nScale);
        print();
        pDC->SetViewportOrg(org.x, org.y);
    };
    printAt(m_cycleButton, [&]() { m_cycleButton.Printing(pDC); });
    CFlatScrollbar& bar = IsHorzPaging() ? m_horzBar : m_vertBar;
    printAt(bar, [&]() { bar.Printing(pDC); });
}
