// The drawing tools' host: a tool point is a visible column and a value, and
// a stored point finds its column again by date and sequence. The inspector
// steps column by column and row by row, scrolling the chart at the edges.
#include "charts/compare/OXChartWnd.h"

#include "base/ColorSet.h"
#include "charts/KChartPaneWnd.h"
#include "charts/settings/KChartModeData.h"
#include "charts/tools/ToolArea.h"
#include "charts/tools/ToolMgr.h"
#include "charts/tools/ToolRecord.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "outside/muUtil/StrUtil.h"
#include "tools/ExamineRow.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int COLOR_TEXT = 21;
constexpr int COLOR_BACK = 20;
constexpr UINT STR_DATE = 39003;
constexpr UINT STR_NAME = 39016;
constexpr UINT STR_VALUE = 39018;
constexpr UINT STR_OPEN = 41051;
constexpr UINT STR_HIGH = 41052;
constexpr UINT STR_LOW = 41053;
constexpr UINT STR_LAST = 41054;
constexpr UINT STR_STATUS = 43752;
// The order here is the order of the inspector's rows: date, name, open, high, low, last. A number
// that AddInspectorRow has no case for adds no row.
constexpr std::array<int, 6> INSPECT_FIELDS = {47, 2, 7, 8, 9, 48};
// A stored point's date that asks for the column holding its value.
constexpr int DATE_BY_VALUE = -10;

// Splits a date packed as yyyymmdd: 20240315 gives "2024/03/15". The %02d sets a minimum width, so
// the year keeps its four digits.
CString DateText(int nDate)
{
    CString str;
    str.Format("%02d/%02d/%02d", nDate / 10000, nDate / 100 % 100, nDate % 100);
    return str;
}

} // namespace

BOOL COXChartWnd::GetChartRect(CRect* pRect, int)
{
    if (pRect == NULL || IsTooSmall())
        return FALSE;
    *pRect = m_rcPlot;
    return TRUE;
}

// The methods here that check the sub chart accept index 0 alone. pName may be NULL, which only
// tests the index.
BOOL COXChartWnd::GetSubChartName(int nSubChart, CString* pName)
{
    if (nSubChart != 0)
        return FALSE;
    if (pName != NULL)
        *pName = "3";
    return TRUE;
}

BOOL COXChartWnd::GetSubChartScale(int nSubChart, CToolArea* pArea)
{
    if (nSubChart != 0 || pArea == NULL || IsTooSmall())
        return FALSE;
    pArea->m_rcArea = m_rcPlot;
    // The data area stops one cell short of m_nColumns full cells: 40 columns of 10 pixels give a
    // width of 390.
    pArea->m_rcData = CRect(m_rcPlot.left, m_rcPlot.top, m_rcPlot.left + GetCellSize() * (m_nColumns - 1),
        m_rcPlot.bottom);
    pArea->m_nFrequency = GetEffectiveFrequency(GetStockKey(), GetModeData());
    pArea->m_bValid = TRUE;
    return TRUE;
}

// Returns 0, the sub chart's index, for a hit and -1 otherwise. PtInRect leaves out the right and
// bottom edges, so a point exactly on them misses.
int COXChartWnd::HitTestSubChart(const POINT* pPt, CToolArea* pArea, BOOL)
{
    if (pPt == NULL || GetModeData() == NULL || IsTooSmall() || !m_rcPlot.PtInRect(*pPt))
        return -1;
    if (pArea != NULL && !GetSubChartScale(0, pArea))
        return -1;
    return 0;
}

// nIndex counts from the first visible column. On FALSE, pTool keeps its old contents.
BOOL COXChartWnd::FillToolPoint(int nIndex, double dValue, CToolPoint* pTool) const
{
    const COXColumn* pColumn = m_model.GetVisibleColumn(nIndex);
    if (pColumn == NULL || pTool == NULL)
        return FALSE;
    *pTool = CToolPoint();
    pTool->nPos = nIndex;
    pTool->dValue = dValue;
    pTool->nDate = pColumn->nDate;
    // The sequence goes into nTime, not a clock time: FindToolPoint needs it with the date to tell
    // apart columns begun on the same day.
    pTool->nTime = pColumn->nSequence;
    pTool->nOpen = pColumn->nOpen;
    pTool->nHigh = pColumn->nHighBox;
    pTool->nLow = pColumn->nLowBox;
    pTool->nClose = pColumn->nLast;
    return TRUE;
}

// Snaps a pixel to a whole column and row, and takes the nearest edge cell for a pixel outside the
// plot. With cells of 10 pixels and a plot starting at 100, x = 137 gives column 3. A visible
// column is required, as otherwise the upper limit of std::clamp would be -1, below its lower
// limit.
BOOL COXChartWnd::PixelToToolPoint(int nSubChart, const POINT* pPoint, CToolPoint* pTool)
{
    if (nSubChart != 0 || pPoint == NULL || pTool == NULL || IsTooSmall() || !m_model.IsValid()
        || m_model.GetVisibleCount() <= 0)
        return FALSE;
    const int nCell = GetCellSize();
    const int nColumn = std::clamp(static_cast<int>((pPoint->x - m_rcPlot.left) / nCell), 0,
        m_model.GetVisibleCount() - 1);
    const int nRow = std::clamp(static_cast<int>((pPoint->y - m_rcPlot.top) / nCell), 0, m_nRows - 1);
    return FillToolPoint(nColumn, RowValue(nRow), pTool);
}

BOOL COXChartWnd::FormatValue(int nSubChart, double dValue, CString* pText)
{
    CStockKey* pKey = GetStockKey();
    if (nSubChart != 0 || pKey == NULL || pText == NULL)
        return FALSE;
    // Values are in 1/10000 price units: 1234500 with two decimals prints as 123.45.
    pText->Format("%.*f", pKey->GetDecimalPt(), dValue / 10000.0);
    return TRUE;
}

// Measures how many boxes the value lies below the top of the view. With a box of 5000, cells of
// 10 pixels and a view top of 1000000, the value 990000 lies 2 boxes down, 20 pixels under the
// plot's top. Nothing is clamped, so a value outside the view gives a pixel outside the plot.
int COXChartWnd::ColumnValueToY(double dValue) const
{
    return m_rcPlot.top + static_cast<int>((GetViewTop() - dValue) / m_model.GetBoxSize() * GetCellSize());
}

// With bClamp the pixel is pulled into the plot and pInRange reports TRUE wherever the point was.
// Without it the pixel may lie outside, and pInRange is the way to find out, since the result is
// TRUE in both cases.
BOOL COXChartWnd::ToolPointToPixelEx(int nSubChart, CPoint* pOut, CToolPoint* pPt, BOOL bClamp, int* pInRange)
{
    if (pInRange != NULL)
        *pInRange = FALSE;
    if (nSubChart != 0 || pOut == NULL || pPt == NULL || IsTooSmall() || !m_model.IsValid()
        || m_model.GetVisibleCount() <= 0)
        return FALSE;
    const int nCell = GetCellSize();
    const int V = GetViewTop();
    // The rows of the view may reach below zero; values down there do not count as in range.
    const double nBottom = std::max(RowValue(m_nRows), 0.0);
    // Columns map to the middle of their cell: with cells of 10 pixels and a plot starting at 100,
    // position 3 gives x = 135.
    const int xFirst = m_rcPlot.left + nCell / 2;
    const int xLast = xFirst + nCell * (m_model.GetVisibleCount() - 1);
    const int yBottom = m_rcPlot.top + nCell * m_nRows;
    int x = xFirst + nCell * pPt->nPos;
    int y = ColumnValueToY(pPt->dValue);
    const BOOL bInRange = pPt->nPos >= 0 && pPt->nPos < m_model.GetVisibleCount() && pPt->dValue <= V
        && pPt->dValue >= nBottom && x >= xFirst && x <= xLast && y >= m_rcPlot.top && y <= yBottom;
    if (bClamp) {
        x = std::clamp(x, xFirst, xLast);
        y = std::clamp(y, static_cast<int>(m_rcPlot.top), yBottom);
    }
    *pOut = CPoint(x, y);
    if (pInRange != NULL)
        *pInRange = bClamp || bInRange;
    // Off the window the point still maps: a tool reaching past the edge is drawn to it.
    return TRUE;
}

// The clamping form: a point outside the view lands on the plot's edge. It works on a copy because
// ToolPointToPixelEx takes a point that is not const.
BOOL COXChartWnd::ToolPointToPixel(int nSubChart, const CToolPoint* pTool, POINT* pPoint)
{
    if (pTool == NULL || pPoint == NULL)
        return FALSE;
    CToolPoint tp = *pTool;
    CPoint pt;
    if (!ToolPointToPixelEx(nSubChart, &pt, &tp, TRUE, NULL))
        return FALSE;
    *pPoint = pt;
    return TRUE;
}

// Searches by value when nDate is DATE_BY_VALUE, otherwise by date and sequence, with the sequence
// passed in nIndex. TRUE means a column was found, not that it is on view; pExact tells that.
BOOL COXChartWnd::FindToolPoint(int nSubChart, int nDate, int nIndex, double dValue, CToolPoint* pTool, BOOL* pExact)
{
    if (pExact != NULL)
        *pExact = FALSE;
    if (nSubChart != 0 || pTool == NULL || !m_model.IsValid())
        return FALSE;
    const std::vector<COXColumn>& columns = m_model.GetColumns();
    const int nFirst = m_model.GetFirstVisible();
    int nFound = -1;
    if (nDate == DATE_BY_VALUE) {
        // Only the shown columns: the point stays within what is loaded and seen.
        const int nValue = static_cast<int>(dValue);
        // The first match from the left wins, even if later columns hold the value too.
        for (int i = 0; i < m_model.GetVisibleCount() && nFound < 0; ++i) {
            const COXColumn& column = columns[static_cast<size_t>(nFirst + i)];
            if (nValue >= column.nLowBox && nValue <= column.nHighBox)
                nFound = nFirst + i;
        }
        dValue = nValue;
    } else {
        // All columns are searched, so a stored point is found even when it is scrolled out of
        // view.
        for (int i = 0; i < static_cast<int>(columns.size()) && nFound < 0; ++i) {
            if (columns[static_cast<size_t>(i)].nDate == nDate && columns[static_cast<size_t>(i)].nSequence == nIndex)
                nFound = i;
        }
    }
    if (nFound < 0)
        return FALSE;
    const COXColumn& column = columns[static_cast<size_t>(nFound)];
    *pTool = CToolPoint();
    // Relative to the first visible column, so it can be negative or past the last one: a match at
    // 12 with the view starting at 20 gives -8.
    pTool->nPos = nFound - nFirst;
    pTool->dValue = dValue;
    pTool->nDate = column.nDate;
    pTool->nTime = column.nSequence;
    pTool->nOpen = column.nOpen;
    pTool->nHigh = column.nHighBox;
    pTool->nLow = column.nLowBox;
    pTool->nClose = column.nLast;
    if (pExact != NULL)
        *pExact = pTool->nPos >= 0 && pTool->nPos < m_model.GetVisibleCount();
    return TRUE;
}

// A point of another frequency is refused even if its position and value would fit the view.
BOOL COXChartWnd::IsToolPointValid(const CToolPoint* pPt, int nFrequency)
{
    if (pPt == NULL || IsTooSmall() || !m_model.IsValid()
        || nFrequency != GetEffectiveFrequency(GetStockKey(), GetModeData()))
        return FALSE;
    const int V = GetViewTop();
    return pPt->nPos >= 0 && pPt->nPos < m_model.GetVisibleCount()
        && pPt->dValue >= RowValue(m_nRows) && pPt->dValue <= V;
}

// Looks the stored anchor up again and maps it without clamping, so an anchor scrolled out of view
// gets a pixel beyond the plot. The result is FALSE when no column has its date and sequence.
BOOL COXChartWnd::MapOffscreenPoint(int nSubChart, CToolRecord*, CToolAnchor* pAnchor, CPoint* pOut, int* pInRange,
    BOOL)
{
    CToolPoint tp;
    BOOL bShown = FALSE;
    if (pAnchor == NULL || pOut == NULL
        || !FindToolPoint(nSubChart, pAnchor->nDate, pAnchor->nTime, pAnchor->dValue, &tp, &bShown))
        return FALSE;
    return ToolPointToPixelEx(nSubChart, pOut, &tp, FALSE, pInRange);
}

BOOL COXChartWnd::SetAnchorBarIndex(int, CToolPoint* pPt, CToolAnchor* pAnchor, int, BOOL)
{
    if (pPt == NULL || pAnchor == NULL)
        return FALSE;
    // An index over all columns rather than the visible ones: a view starting at 20 and position 3
    // give 23.
    pAnchor->nBarIndex = m_model.GetFirstVisible() + pPt->nPos;
    return TRUE;
}

// Moves a point by dx columns and dy rows, dy counting downwards, and scrolls when the target
// leaves the view. The optional outputs are set before the checks, so they hold values even on
// FALSE. pIn is not read once pOut is written, so both may be the same object.
BOOL COXChartWnd::MoveToolPoint(int nSubChart, CToolPoint* pIn, CToolPoint* pOut, int dx, int dy, int* pNewSubChart,
    BOOL* pAtTop, BOOL* pAtBottom)
{
    if (pNewSubChart != NULL)
        *pNewSubChart = nSubChart;
    if (pAtTop != NULL)
        *pAtTop = FALSE;
    if (pAtBottom != NULL)
        *pAtBottom = FALSE;
    if (nSubChart != 0 || pIn == NULL || pOut == NULL || IsTooSmall() || !m_model.IsValid())
        return FALSE;
    int nBefore = 0;
    int nAfter = 0;
    const BOOL bOldest = m_model.GetOlderInfo(&nBefore);
    const BOOL bNewest = m_model.GetNewerInfo(&nAfter);
    int nTarget = pIn->nPos + dx;
    // Past an edge the target stays on the edge column and the chart scrolls a line under it. The
    // scroll must come before GetVisibleColumn, so that the column read is the one now shown
    // there.
    if (nTarget < 0) {
        nTarget = 0;
        if (!bOldest || nBefore > 0)
            OnHScroll(SB_LINELEFT, 0, NULL);
    } else if (nTarget >= m_model.GetVisibleCount()) {
        nTarget = m_model.GetVisibleCount() - 1;
        if (!bNewest || nAfter > 0)
            OnHScroll(SB_LINERIGHT, 0, NULL);
    }
    const COXColumn* pColumn = m_model.GetVisibleColumn(nTarget);
    if (pColumn == NULL)
        return FALSE;
    const int b = m_model.GetBoxSize();
    // A sideways step drops the old value and goes to the end at which the column grows: the top
    // box of X, the bottom box of O. A vertical step moves by whole boxes: 1000000 with dy = 2 and
    // a box of 5000 gives 990000.
    double dTarget = dx != 0 ? (pColumn->nRising ? pColumn->nHighBox : pColumn->nLowBox)
                             : std::trunc(pIn->dValue - static_cast<double>(dy) * b);
    // The view follows the target up or down.
    const int T = TopValue();
    const int V = GetViewTop();
    // The value one row below the last shown. With T = 1000000, b = 5000, first row 10 and 20 rows
    // it is 850000.
    const double Vb = T - static_cast<double>(b) * (m_nFirstRow + m_nRows);
    const int nBottom = m_nBottomValue > 0 ? m_nBottomValue : m_model.GetMinBottom();
    // The furthest first row that still fills the view. From 1000000 down to 800000 in boxes of
    // 5000 there are 41 rows, so a view of 20 may start at row 21 at most; when all rows fit, the
    // limit is 0.
    const int nMaxFirst = std::max((T - nBottom) / b + 1 - m_nRows, 0);
    int nNewFirst = m_nFirstRow;
    // A target above the view becomes its first row. Above the topmost value T it is held at the
    // view's top and nothing scrolls.
    if (dTarget > V) {
        if (dTarget > T)
            dTarget = V;
        else
            nNewFirst = static_cast<int>((T - dTarget) / b);
    } else if (dTarget <= Vb) {
        // A target below the view becomes its last row: in the example above, 850000 is row 30, so
        // the first row becomes 30 - 19 = 11. More than one box under the bottom it is held at Vb.
        if (dTarget < nBottom - b)
            dTarget = Vb;
        else
            nNewFirst = static_cast<int>((T - dTarget) / b) - (m_nRows - 1);
    }
    nNewFirst = std::clamp(nNewFirst, 0, nMaxFirst);
    if (nNewFirst != m_nFirstRow) {
        InvalidateRect(&m_rcFrame, FALSE);
        InvalidateRect(&m_rcAxis, FALSE);
        m_nFirstRow = nNewFirst;
        m_nLastRow = nNewFirst + std::min((T - nBottom) / b + 1, m_nRows) - 1;
        if (CKChartPaneWnd* pPane = GetKChartPane())
            pPane->SetVScrollPos(m_nFirstRow);
    }
    FillToolPoint(nTarget, dTarget, pOut);
    // Replaces the outer boxes with the real high and low. This must follow FillToolPoint, which
    // resets the whole point.
    pOut->nHigh = pColumn->nHigh;
    pOut->nLow = pColumn->nLow;
    // True only for the last visible column while the model is at its end; SetInspectorPoint makes
    // the same test.
    SetToolAnchor(m_model.IsAtEnd() && nTarget == m_model.GetVisibleCount() - 1);
    return TRUE;
}

// Moves a stored anchor by the columns and value between two pixels, keeping it within the view.
// pTo is also an output: when the move is cut short, it is pulled back by the part not made.
BOOL COXChartWnd::ShiftAnchor(int nSubChart, CToolAnchor* pIn, CToolAnchor* pOut, CPoint* pFrom, CPoint* pTo,
    int* pState)
{
    CToolPoint tpFrom;
    CToolPoint tpTo;
    CToolPoint tp;
    BOOL bShown = FALSE;
    if (pIn == NULL || pOut == NULL || pFrom == NULL || pTo == NULL || IsTooSmall() || !m_model.IsValid()
        || !PixelToToolPoint(nSubChart, pFrom, &tpFrom) || !PixelToToolPoint(nSubChart, pTo, &tpTo)
        || !FindToolPoint(nSubChart, pIn->nDate, pIn->nTime, pIn->dValue, &tp, &bShown))
        return FALSE;
    const int nCell = GetCellSize();
    const int b = m_model.GetBoxSize();
    const int nColStep = tpTo.nPos - tpFrom.nPos;
    const int nValueStep = static_cast<int>(tpTo.dValue - tpFrom.dValue);
    const int nIndex = std::clamp(tp.nPos + nColStep, 0, m_model.GetVisibleCount() - 1);
    // An anchor at position 1 moved by -3 stops at 0, two columns short, so pTo goes back 2 cells
    // to the right.
    if (nIndex != tp.nPos + nColStep)
        pTo->x += nCell * (nIndex - tp.nPos - nColStep);
    const int V = GetViewTop();
    const double dValue = std::clamp(tp.dValue + nValueStep, RowValue(m_nRows),
        static_cast<double>(V));
    const int nClampedStep = static_cast<int>(dValue - tp.dValue);
    // With a box of 5000 and cells of 10 pixels, a rise of 20000 cut to 10000 moves pTo down by 20
    // pixels.
    if (nClampedStep != nValueStep)
        pTo->y -= nCell * (nClampedStep - nValueStep) / b;
    CToolPoint moved;
    FillToolPoint(nIndex, dValue, &moved);
    StoreShiftedAnchor(nSubChart, *pIn, &moved, pOut, pState);
    return TRUE;
}

// pText stays unchanged unless the column at the point's position still has its date and sequence;
// after a scroll the same position can hold another column.
void COXChartWnd::FormatTimeLabel(int nSubChart, CToolPoint* pPt, CString* pText)
{
    CStockKey* pKey = GetStockKey();
    if (nSubChart != 0 || pPt == NULL || pText == NULL || pKey == NULL)
        return;
    const COXColumn* pColumn = m_model.GetVisibleColumn(pPt->nPos);
    if (pColumn == NULL || pColumn->nDate != pPt->nDate || pColumn->nSequence != pPt->nTime)
        return;
    int nDecimals = 0;
    pKey->FindSpread(1, &nDecimals);
    // The resource string must take six strings in this order: name, date, open, high, low, last.
    pText->Format(CStrUtil::LoadResourceString(STR_STATUS), pKey->GetName().GetString(),
        DateText(pColumn->nDate).GetString(), FormatPrice(pColumn->nOpen, nDecimals).GetString(),
        FormatPrice(pColumn->nHigh, nDecimals).GetString(), FormatPrice(pColumn->nLow, nDecimals).GetString(),
        FormatPrice(pColumn->nLast, nDecimals).GetString());
}

CFont* COXChartWnd::GetToolFont()
{
    CKChartModeData* pData = GetModeData();
    return pData != NULL ? pData->GetSmallerFont(1) : NULL;
}

// Hide and ShowAt each hand back a rectangle in rcCovered, which is redrawn unless it is empty. A
// missing key, color set or model hides the mark just as bShow = FALSE does.
void COXChartWnd::ShowValueMark(double dValue, int nSubChart, CToolPoint, COLORREF, BOOL bShow)
{
    CKChartModeData* pData = GetModeData();
    CColorSet* pColors = GetChartColorSet();
    CRect rcCovered;
    if (!bShow || nSubChart != 0 || pData == NULL || GetStockKey() == NULL || pColors == NULL || IsTooSmall()
        || !m_model.IsValid()) {
        m_wndValue.Hide(&rcCovered);
        if (!rcCovered.IsRectEmpty())
            InvalidateRect(&rcCovered, FALSE);
        return;
    }
    // Beside the axis, in the axis's decimals.
    CString strText;
    strText.Format("%.*f", GetLabelDecimals(m_model.GetBoxSize(), GetStockKey()->GetDecimals()), dValue / 10000.0);
    CClientDC dc(this);
    const CSize size = CToolYValueWnd::CalcWindowSize(&dc, pData->GetFont(1), strText);
    const BOOL bChanged = m_wndValue.UpdateLayout(strText, pData->GetFont(1), pColors->GetColor(COLOR_TEXT),
        pColors->GetColor(COLOR_BACK));
    // Centres the mark on the value's height.
    const int y = ColumnValueToY(dValue) - size.cy / 2;
    const CRect rc(m_rcAxis.left, y, m_rcAxis.left + size.cx, y + size.cy);
    m_wndValue.ShowAt(rc, bChanged, &rcCovered);
    if (!rcCovered.IsRectEmpty())
        InvalidateRect(&rcCovered, FALSE);
}

void COXChartWnd::SetInspectorPoint(int nSubChart, int nFrequency, int nDate, int nIndex, double)
{
    const COXColumn* pLast = m_model.GetVisibleColumn(m_model.GetVisibleCount() - 1);
    SetToolAnchor(nSubChart == 0 && pLast != NULL && m_model.IsAtEnd()
        && nFrequency == GetEffectiveFrequency(GetStockKey(), GetModeData()) && pLast->nDate == nDate
        && pLast->nSequence == nIndex);
}

int COXChartWnd::GetBarPitch()
{
    CKChartModeData* pData = GetModeData();
    return pData != NULL ? pData->GetBarWidth() : 1;
}

// Without a pane nothing restricts the tools. With one, the frequency must be allowed and the
// chart type set for the current frequency must be 3.
BOOL COXChartWnd::CanDrawTools()
{
    CKChartPaneWnd* pPane = GetKChartPane();
    CKChartModeData* pData = GetModeData();
    if (pPane == NULL)
        return TRUE;
    return IsFrequencyAllowed() && pData != NULL && pData->GetChartTypeOf(pData->GetFreq()) == 3;
}

// Writes from pRows[0] on and returns the number of rows written, by which the caller moves on. An
// unlisted field or a missing stock key gives 0.
int COXChartWnd::AddInspectorRow(const COXColumn& column, int nDecimals, CInspectItem* pRows, int nField)
{
    CStockKey* pKey = GetStockKey();
    CColorSet* pColors = GetChartColorSet();
    if (pRows == NULL || pKey == NULL)
        return 0;
    const COLORREF crText = pColors != NULL ? pColors->GetColor(COLOR_TEXT) : RGB(255, 255, 255);
    const auto row = [&](int i, UINT nCaption, const CString& strValue) {
        pRows[i].strLabel = nCaption != 0 ? CStrUtil::LoadResourceString(nCaption) : CString();
        pRows[i].strValue = strValue;
        pRows[i].crColor = crText;
    };
    switch (nField) {
    case 2: row(0, STR_NAME, pKey->GetName()); return 1;
    case 7: row(0, STR_OPEN, FormatPrice(column.nOpen, nDecimals)); return 1;
    case 8: row(0, STR_HIGH, FormatPrice(column.nHigh, nDecimals)); return 1;
    case 9: row(0, STR_LOW, FormatPrice(column.nLow, nDecimals)); return 1;
    case 48: row(0, STR_LAST, FormatPrice(column.nLast, nDecimals)); return 1;
    case 47: {
        row(0, STR_DATE, DateText(column.nDate));
        const int nFreq = m_model.GetFrequency();
        // Tick and minute columns get a second row without a label for the time: 93005 shows as
        // 09:30:05.
        if (!CFrequencyUtility::IsTick(nFreq) && !CFrequencyUtility::IsMin(nFreq))
            return 1;
        CString strTime;
        strTime.Format("%02d:%02d:%02d", column.nTime / 10000, column.nTime / 100 % 100, column.nTime % 100);
        row(1, 0, strTime);
        return 2;
    }
    default:
        return 0;
    }
}

// pRows needs room for 8 entries: six fields, a second row for the time on tick and minute charts,
// and the value at the pointer last. A point whose column has changed gives 0 rows.
int COXChartWnd::GetInspectorRows(int nSubChart, CToolPoint* pPt, CInspectItem* pRows)
{
    CStockKey* pKey = GetStockKey();
    if (nSubChart != 0 || pPt == NULL || pRows == NULL || pKey == NULL)
        return 0;
    const COXColumn* pColumn = m_model.GetVisibleColumn(pPt->nPos);
    if (pColumn == NULL || pColumn->nDate != pPt->nDate || pColumn->nSequence != pPt->nTime)
        return 0;
    int nDecimals = 0;
    pKey->FindSpread(1, &nDecimals);
    int nCount = 0;
    for (int nField : INSPECT_FIELDS)
        nCount += AddInspectorRow(*pColumn, nDecimals, pRows + nCount, nField);
    CColorSet* pColors = GetChartColorSet();
    pRows[nCount].strLabel = CStrUtil::LoadResourceString(STR_VALUE);
    pRows[nCount].strValue = FormatPrice(static_cast<int>(pPt->dValue), 4);
    pRows[nCount].crColor = pColors != NULL ? pColors->GetColor(COLOR_TEXT) : RGB(255, 255, 255);
    return nCount + 1;
}
