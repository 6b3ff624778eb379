#include "panes/option/OptionQuoteTableWnd.h"

#include "app/util/ColorSet.h"
#include "app/util/FontRef.h"
#include "app/util/SysParam.h"
#include "panes/option/OptionPaneWnd.h"
#include "panes/option/calc/CalcFieldService.h"
#include "quotedata/QuoteCellDraw.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(COptionQuoteTableWnd, CTableWndBase)
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

namespace {

const int kBackColor = 20;
const int kTextColor = 21;
const int kHeaderText = 56;
const int kHeaderBack = 211;
const int kEvenLine = 58;
const int kGridColor = 52;

} // namespace

COptionPaneWnd* COptionQuoteTableWnd::GetPane() const
{
    // The pane owns its tables, so their parent never changes.
    if (m_pPane == NULL)
        m_pPane = dynamic_cast<COptionPaneWnd*>(GetParent());
    return m_pPane;
}

void COptionQuoteTableWnd::SetSortMark(int nCol, int nOrder)
{
    m_nSortCol = nCol;
    m_nSortOrder = nOrder;
    if (GetSafeHwnd() != NULL)
        Invalidate(FALSE);
}

int COptionQuoteTableWnd::RecalcColumns()
{
    const int nResult = CTableWndBase::RecalcColumns();
    if (!m_bLeftAligned && GetSafeHwnd() != NULL)
        PushColumnsRight();
    return nResult;
}

// The call table's columns meet the middle column while they all fit; in the
// anchored modes only when the columns before the first scrolled one fit too.
void COptionQuoteTableWnd::PushColumnsRight()
{
    CRect rcHeader;
    GetHeaderRect(&rcHeader);
    const int nCount = GetColumnCount();
    const int nFirst = std::min(GetFirstScrolledColumn(), nCount);
    auto width = [&](int i) {
        const CTableColumn& column = m_columns[static_cast<size_t>(i)];
        return column.bShown ? column.nWidth : 0;
    };
    int nSum = 0;
    for (int i = nFirst; i < nCount; ++i)
        nSum += width(i);
    if (nSum <= 0 || nSum >= rcHeader.Width())
        return;
    if (GetLayoutMode() != 1) {
        for (int i = nFirst - 1; i >= 0 && nSum < rcHeader.Width(); --i)
            nSum += width(i);
        if (nSum >= rcHeader.Width())
            return;
    }
    int nRight = rcHeader.left;
    for (const CTableColumn& column : m_columns) {
        if (column.bPartVisible)
            nRight = std::max(nRight, static_cast<int>(column.rect.right));
    }
    const int nShift = rcHeader.right - nRight;
    if (nShift <= 0)
        return;
    for (CTableColumn& column : m_columns) {
        if (column.bPartVisible)
            column.rect.OffsetRect(nShift, 0);
    }
}

int COptionQuoteTableWnd::GetTextHeight()
{
    COptionPaneWnd* pPane = GetPane();
    CFont* pFont = pPane != NULL ? pPane->GetPaneFont(0) : NULL;
    CFontRef* pRef = CFontRef::FromFont(pFont);
    return pRef != NULL ? pRef->GetHeight() + 4 : 16;
}

void COptionQuoteTableWnd::DrawBackground(CDC* pDC, const RECT* pRect)
{
    COptionPaneWnd* pPane = GetPane();
    CColorSet* pColors = pPane != NULL ? pPane->GetColorSet() : NULL;
    const COLORREF crBack = pColors != NULL ? pColors->GetColor(kBackColor) : RGB(0, 0, 0);
    const CHAINGROUP* pGroup = pPane != NULL ? pPane->GetCurGroup() : NULL;
    const int nRows = pColors == NULL || pGroup == NULL
        ? 0
        : std::min(RowFromY(0), static_cast<int>(pGroup->calls.size()) - pGroup->nTopRow);
    // Each pixel filled once: the stripes, the lines between and what is left.
    int y = pRect->top;
    for (int nRow = 0; nRow < nRows; ++nRow) {
        CRect rcRow;
        if (!GetRowRect(nRow, &rcRow) || !rcRow.IntersectRect(&rcRow, pRect))
            continue;
        if (rcRow.top > y)
            pDC->FillSolidRect(pRect->left, y, pRect->right - pRect->left, rcRow.top - y, crBack);
        pDC->FillSolidRect(&rcRow, nRow % 2 == 0 ? pColors->GetColor(kEvenLine) : crBack);
        y = std::max(y, static_cast<int>(rcRow.bottom));
    }
    if (pRect->bottom > y)
        pDC->FillSolidRect(pRect->left, y, pRect->right - pRect->left, pRect->bottom - y, crBack);
}

void COptionQuoteTableWnd::DrawHeaderCell(int nCol, CRect* pRect, CDC* pDC)
{
    COptionPaneWnd* pPane = GetPane();
    CColorSet* pColors = pPane != NULL ? pPane->GetColorSet() : NULL;
    if (pColors == NULL)
        return;
    pDC->FillSolidRect(pRect, pColors->GetColor(kHeaderBack));
    pDC->FillSolidRect(pRect->right - 1, pRect->top + 2, 1, pRect->Height() - 4, pColors->GetColor(kGridColor));
    CFont* pFont = pPane->GetPaneFont(0);
    CFont* pOld = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(pColors->GetColor(kHeaderText));
    CString strTitle = m_columns[static_cast<size_t>(nCol)].strTitle;
    // The sorted column: ▼ descending, ▲ ascending.
    if (nCol == m_nSortCol && m_nSortOrder != 0)
        strTitle += m_nSortOrder == 2 ? "▼" : "▲";
    CRect rcText = *pRect;
    rcText.DeflateRect(CTableWndBase::kCellMargin, 0);
    pDC->DrawText(strTitle, &rcText, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
    if (pOld != NULL)
        pDC->SelectObject(pOld);
}

SERIESREC* COptionQuoteTableWnd::SeriesAt(int nRow) const
{
    COptionPaneWnd* pPane = GetPane();
    const CHAINGROUP* pGroup = pPane != NULL ? pPane->GetCurGroup() : NULL;
    if (pGroup == NULL || nRow < 0)
        return NULL;
    const std::vector<SERIESREC*>& list = IsCallTable() ? pGroup->calls : pGroup->puts;
    const size_t nAt = static_cast<size_t>(pGroup->nTopRow + nRow);
    return nAt < list.size() && !list[nAt]->IsPlaceholder() ? list[nAt] : NULL;
}

void COptionQuoteTableWnd::DrawCell(int nRow, int nCol, CRect* pRect, CDC* pDC)
{
    DrawCellBody(nRow, nCol, *pRect, pDC);
}

void COptionQuoteTableWnd::DrawCellBody(int nRow, int nCol, const CRect& rcCell, CDC* pDC)
{
    COptionPaneWnd* pPane = GetPane();
    SERIESREC* pSeries = SeriesAt(nRow);
    if (pPane == NULL || pSeries == NULL || rcCell.Width() <= 1)
        return;
    CColorSet* pColors = pPane->GetColorSet();
    CStockKey* pKey = pPane->GetSeriesPool()->GetPoolStockKey(pSeries->szSymbol);
    const BOOL bCall = IsCallTable();
    CRect rcText = rcCell;
    rcText.DeflateRect(1, 1);
    CQuoteCellArgs args;
    args.pWnd = this;
    args.pDC = pDC;
    args.pColorSet = pColors;
    args.nField = pPane->GetColumnField(nCol);
    args.nItem = pPane->GetRowKey(nRow);
    args.nCol = nCol;
    args.nRow = nRow;
    args.pKey = pKey;
    args.pFont = pPane->GetPaneFont(2);
    args.rcText = rcText;
    args.rcText.right -= CTableWndBase::kCellMargin;
    args.rcFill = rcText;
    args.pCalc = pPane->GetFieldService(bCall);
    args.bFrameMark = GetSysParam() != NULL && !GetSysParam()->GetShowDataUpdateBkClr();
    pDC->SetBkMode(TRANSPARENT);
    DrawOptionCell(args);
}

int COptionQuoteTableWnd::GetFirstShownColumn(BOOL* pbWhole) const
{
    *pbWhole = FALSE;
    for (int nCol = 0; nCol < GetColumnCount(); ++nCol) {
        const CTableColumn* pColumn = GetColumn(nCol);
        if (pColumn->bShown && pColumn->bPartVisible) {
            *pbWhole = pColumn->bFullyVisible;
            return nCol;
        }
    }
    return -1;
}

int COptionQuoteTableWnd::GetLastShownColumn(BOOL* pbWhole) const
{
    *pbWhole = FALSE;
    for (int nCol = GetColumnCount() - 1; nCol >= 0; --nCol) {
        const CTableColumn* pColumn = GetColumn(nCol);
        if (pColumn->bShown && pColumn->bPartVisible) {
            *pbWhole = pColumn->bFullyVisible;
            return nCol;
        }
    }
    return -1;
}

void COptionQuoteTableWnd::RedrawChangedCells(CCalcFieldService* pService, int nRow)
{
    COptionPaneWnd* pPane = GetPane();
    if (pService == NULL || pPane == NULL)
        return;
    const int nRowKey = pPane->GetRowKey(nRow);
    for (int nCol = 0; nCol < pPane->GetColumnCount(); ++nCol) {
        if (pService->GetFieldChanged(nRowKey, pPane->GetColumnField(nCol)) == 1)
            RedrawCell(nRow, nCol);
    }
}

void COptionQuoteTableWnd::RedrawCell(int nRow, int nCol)
{
    CRect rcCell;
    if (GetSafeHwnd() == NULL || !IsWindowVisible() || nRow < 0 || nRow >= RowFromY(0)
        || !GetCellRect(nRow, nCol, &rcCell))
        return;
    COptionPaneWnd* pPane = GetPane();
    CColorSet* pColors = pPane != NULL ? pPane->GetColorSet() : NULL;
    CClientDC dc(this);
    auto draw = [&](CDC* pDC) {
        const COLORREF crBack = pColors == NULL ? RGB(0, 0, 0) : pColors->GetColor(nRow % 2 == 0 ? kEvenLine : kBackColor);
        pDC->FillSolidRect(&rcCell, crBack);
        DrawCellBody(nRow, nCol, rcCell, pDC);
    };
    DrawBuffered(&dc, rcCell, draw);
}

void COptionQuoteTableWnd::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    int nRow = -1;
    int nCol = -1;
    CRect rcCell;
    COptionPaneWnd* pPane = GetPane();
    if (pPane != NULL && !PtInHeader(point.x, point.y) && HitTestCell(point.x, point.y, &nRow, &nCol, &rcCell))
        pPane->SendCellToTrade(IsCallTable(), nRow, nCol);
    CTableWndBase::OnLButtonDblClk(nFlags, point);
}

BOOL COptionQuoteTableWnd::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    COptionPaneWnd* pPane = GetPane();
    return pPane != NULL && pPane->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(nFlags, static_cast<WORD>(zDelta)),
        MAKELPARAM(pt.x, pt.y)) != 0;
}
