/*
 * Lays out and draws a table from copies of the columns, groups, rows and cells handed in through
 * the setters; the rows must be set before a single row or cell can be replaced. RecalcColumns
 * lets the base place the columns and then fits the groups over them, moving the child window of a
 * kind 2 group. Painting turns screen lines into rows through RowOfLine, which adds the first row.
 * The mouse handlers use the same lookup: hovering over the order column asks the trade side about
 * leg 1, and a double click there builds and places one order for both legs.
 */
#include "panes/option/SpreadQuoteGridWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/FontRef.h"
#include "base/SysParam.h"
#include "frame/MainFrame.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockkeyPoolMgr.h"
#include "outside/muTrade/Order.h"
#include "panes/option/OptionPaneWnd.h"
#include "quotedata/QuoteCellDraw.h"
#include "trade/workspace/TradePaneManager.h"

#include <algorithm>

namespace {

// Equals the default back colour of GRIDCELL, which DrawCell reads as a cell without a box of its
// own, so the two must change together.
const int kBackColor = 20;
const int kHeaderBack = 50;
const int kHeaderText = 56;
const int kEvenLine = 58;
const int kUpdateBack = 35;
const int kUpdateFrame = 60;
// The grid's cells carry no field number, so this one is used both to fit the text of every column
// and to name the field handed to the trade pane.
const int kLastPriceField = 48;
const int kLastColumn = TABLE_MAX_COLUMNS - 1;
const UINT kSendOrder = 7125;
// The narrowest text worth showing in the header, one wide character and three dots. A header box
// narrower than this gets a bare "..." instead of its title.
const char kWide[] = "國...";

} // namespace

BEGIN_MESSAGE_MAP(CSpreadQuoteGridWnd, COptionQuoteTableWnd)
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDBLCLK()
    ON_MESSAGE(WM_PRINT, OnPrint)
    ON_MESSAGE(WM_PRINTCLIENT, OnPrint)
END_MESSAGE_MAP()

void CSpreadQuoteGridWnd::SetRow(UINT nIndex, const SPREADROW& row)
{
    // An index past the end is ignored and never grows the array. Nothing is repainted here, so
    // the caller has to invalidate the line.
    if (nIndex < m_arrRows.size())
        m_arrRows[nIndex] = row;
}

void CSpreadQuoteGridWnd::SetCell(UINT nRow, UINT nCell, const GRIDCELL& cell)
{
    if (nRow < m_arrRows.size() && nCell < m_arrRows[nRow].cells.size())
        m_arrRows[nRow].cells[nCell] = cell;
}

int CSpreadQuoteGridWnd::GetColumnWidth(int nCol) const
{
    const CTableColumn* pColumn = nCol >= 0 && nCol <= kLastColumn ? GetColumn(nCol) : NULL;
    return pColumn != NULL ? pColumn->nWidth : 0;
}

void CSpreadQuoteGridWnd::ResetColumnLayout()
{
    // The flag is raised before the base call, so a call that came back here from inside it would
    // return at once.
    if (m_bLayoutDone)
        return;
    m_bLayoutDone = 1;
    COptionQuoteTableWnd::ResetColumnLayout();
    EnableColumnResize(FALSE);
    SetShowSortMark(FALSE);
}

CColorSet* CSpreadQuoteGridWnd::GetColors()
{
    // The pane's own colour set wins; under any other parent the set found for this window is
    // used. The result can still be NULL, which the drawing methods check.
    auto* pPane = dynamic_cast<COptionPaneWnd*>(GetParent());
    return pPane != NULL ? pPane->GetColorSet() : GetColorSetOf(this);
}

CFont* CSpreadQuoteGridWnd::GetPaneFontOf(int nType)
{
    auto* pPane = dynamic_cast<COptionPaneWnd*>(GetParent());
    // Unlike the colours, the font has no fallback: under another kind of parent the header and
    // cell texts are not drawn.
    return pPane != NULL ? pPane->GetPaneFont(nType) : NULL;
}

int CSpreadQuoteGridWnd::GetTextHeight()
{
    CFontRef* pRef = CFontRef::FromFont(GetPaneFontOf(0));
    // One header line is the font height plus 10, or 22 without a font reference, and grows to the
    // tallest group. With a font height of 14, two lines and no taller group, a line is 24 and the
    // result 2 * 24 - 6 = 42.
    int nLine = (pRef != NULL ? pRef->GetHeight() + 4 : 16) + 6;
    for (const GRIDCOLDEF& group : m_arrGroups)
        nLine = std::max(nLine, group.nHeight);
    return nLine * std::max(m_nHeaderLines, 1) - 6;
}

int CSpreadQuoteGridWnd::GetLineHeight() const
{
    const int nLines = std::max(m_nHeaderLines, 1);
    // The header's lines are parted by one pixel each, so n lines lose n - 1 pixels before the
    // division. A header 48 high with two lines gives (48 - 2 + 1) / 2 = 23.
    return (GetHeaderHeight() - nLines + 1) / nLines;
}

BOOL CSpreadQuoteGridWnd::GetHeaderCellRect(int nCol, CRect* pRect) const
{
    if (!COptionQuoteTableWnd::GetHeaderCellRect(nCol, pRect))
        return FALSE;
    // The titles take the lowest header line, the groups the ones above.
    pRect->top = std::max(static_cast<int>(pRect->bottom) - GetLineHeight(), 0);
    return TRUE;
}

int CSpreadQuoteGridWnd::RecalcColumns()
{
    // The groups are measured from the column rectangles, so the base has to place the columns
    // first. Widening a group then changes those rectangles again.
    const int nResult = COptionQuoteTableWnd::RecalcColumns();
    LayoutColumnGroups();
    return nResult;
}

void CSpreadQuoteGridWnd::LayoutColumnGroups()
{
    if (m_arrGroups.empty() || GetSafeHwnd() == NULL)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    const int nLineHeight = GetLineHeight();
    for (GRIDCOLDEF& group : m_arrGroups) {
        if (group.arrColumns.empty())
            continue;
        const CTableColumn* pFirst = GetColumn(group.arrColumns.front());
        if (pFirst == NULL)
            continue;
        // The group starts at its first column's left edge and grows by the widths of its visible
        // columns only. With none visible it stays empty, and so does the stored header rectangle.
        CRect rc(pFirst->rect.left, 0, pFirst->rect.left, 0);
        for (int nCol : group.arrColumns)
            if (IsColumnVisible(nCol))
                rc.right += m_columns[static_cast<size_t>(nCol)].rect.Width();
        if (group.nKind == 2 && rc.Width() > 0) {
            // The group ends inside the client area, so there is room to widen its columns to the
            // width the child needs.
            if (rc.right < rcClient.right) {
                if (rc.Width() < group.nWidth) {
                    WidenGroupColumns(rc.Width(), &group);
                    rc.right = rc.left + group.nWidth;
                } else {
                    // The columns are wider than the child, which is centred over them. Columns
                    // from 100 to 260 with a child width of 100 leave 60 over, so the child spans
                    // 130 to 230.
                    const int nMore = rc.Width() - group.nWidth;
                    rc.left += nMore / 2;
                    rc.right = rc.left + group.nWidth;
                }
            } else {
                // The group reaches the client's right edge, so the child is centred in the part
                // still in view, or starts at the left edge when that part is too narrow. With a
                // left edge of 300, a client edge of 380 and a width of 60, it spans 310 to 370.
                rc.right = std::max(rc.left, rcClient.right);
                const int nMore = rc.Width() - group.nWidth;
                rc.right = rc.left + group.nWidth;
                if (nMore > 0)
                    rc.OffsetRect(nMore / 2, 0);
            }
        }
        if (rc.Width() > 0) {
            rc.top = nLineHeight * std::max(group.nLine, 0);
            rc.bottom = rc.top + nLineHeight;
        }
        group.rcHeader = rc;
        if (group.nKind == 2 && group.pWnd != NULL && group.pWnd->GetSafeHwnd() != NULL && rc.Width() > 0) {
            CRect rcChild;
            group.pWnd->GetWindowRect(&rcChild);
            // The child keeps its own height and takes only position and width from the group. A
            // group without visible width leaves its child where it was.
            group.pWnd->MoveWindow(rc.left, rc.top, rc.Width(), rcChild.Height(), TRUE);
            group.pWnd->Invalidate(FALSE);
        }
    }
}

void CSpreadQuoteGridWnd::WidenGroupColumns(int nCurrent, GRIDCOLDEF* pGroup)
{
    const int nCount = static_cast<int>(pGroup->arrColumns.size());
    int nMissing = pGroup->nWidth - nCurrent;
    // Each column gets an equal whole share. A group 70 wide that needs 102 over three columns
    // misses 32: each column grows by 10 and the last takes the remaining 2. When fewer pixels are
    // missing than there are columns, the share is 0 and no column changes.
    const int nShare = nCount > 0 ? nMissing / nCount : 0;
    if (nShare < 1)
        return;
    // Kept because nMissing counts down in the loop, while the columns after the group must move
    // by the full amount.
    const int nWhole = nMissing;
    for (size_t i = 0; i < pGroup->arrColumns.size() && nMissing > 0; ++i) {
        const int nStep = std::min(nShare, nMissing);
        if (nMissing < nShare && i + 1 < pGroup->arrColumns.size()) {
            m_columns[static_cast<size_t>(pGroup->arrColumns[i])].rect.right += nMissing;
            for (size_t j = i + 1; j < pGroup->arrColumns.size(); ++j)
                m_columns[static_cast<size_t>(pGroup->arrColumns[j])].rect.OffsetRect(nMissing, 0);
            nMissing = 0;
            break;
        }
        m_columns[static_cast<size_t>(pGroup->arrColumns[i])].rect.right += nStep;
        // Widening one column pushes the later ones of the group right by the same step, so they
        // stay edge to edge.
        for (size_t j = i + 1; j < pGroup->arrColumns.size(); ++j)
            m_columns[static_cast<size_t>(pGroup->arrColumns[j])].rect.OffsetRect(nStep, 0);
        nMissing -= nStep;
    }
    // What the share's rounding left goes to the last column.
    if (nMissing > 0)
        m_columns[static_cast<size_t>(pGroup->arrColumns.back())].rect.right += nMissing;
    const int nLastOfGroup = pGroup->arrColumns.back();
    for (int nCol = nLastOfGroup + 1; nCol < GetColumnCount() && nCol < kLastColumn; ++nCol)
        m_columns[static_cast<size_t>(nCol)].rect.OffsetRect(nWhole, 0);
    CRect rcHeader;
    GetHeaderRect(&rcHeader);
    // Widening may have pushed columns out of the header, so the visibility flags from the group's
    // first column on are worked out again. Columns wholly outside lose both flags, and those
    // crossing the right edge are cut there and count as not fully visible.
    for (int nCol = pGroup->arrColumns.front(); nCol < GetColumnCount(); ++nCol) {
        CTableColumn& column = m_columns[static_cast<size_t>(nCol)];
        if (column.rect.left > rcHeader.right + 1 || column.rect.right < rcHeader.left) {
            column.bPartVisible = FALSE;
            column.bFullyVisible = FALSE;
        } else {
            column.bFullyVisible = column.rect.right <= rcHeader.right;
            column.rect.right = std::min(column.rect.right, rcHeader.right);
        }
    }
}

void CSpreadQuoteGridWnd::DrawHeader(CRect* pHeaderRect, CDC* pDC, CRect rcClip)
{
    CColorSet* pColors = GetColors();
    if (pColors != NULL)
        pDC->FillSolidRect(pHeaderRect, pColors->GetColor(kHeaderBack));
    // Groups and titles are painted over the fill, so the background has to come first. The groups
    // are drawn whatever the clip is; only the titles are tested against it.
    DrawColumnGroups(pDC);
    for (int nCol = 0; nCol < GetColumnCount(); ++nCol) {
        CRect rect;
        CRect rcMeet;
        if (GetHeaderCellRect(nCol, &rect) && rcMeet.IntersectRect(&rect, &rcClip))
            DrawHeaderCell(nCol, &rect, pDC);
    }
}

void CSpreadQuoteGridWnd::DrawColumnGroups(CDC* pDC)
{
    CColorSet* pColors = GetColors();
    CFont* pFont = GetPaneFontOf(0);
    if (pColors == NULL || pFont == NULL)
        return;
    CFont* pOld = pDC->SelectObject(pFont);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(pColors->GetColor(kHeaderText));
    for (const GRIDCOLDEF& group : m_arrGroups) {
        // A group is drawn as long as one of its columns is visible. The index is checked first,
        // so that a number past the last column never reaches the visibility lookup.
        const BOOL bShown = std::any_of(group.arrColumns.begin(), group.arrColumns.end(),
            [this](int nCol) { return nCol <= kLastColumn && IsColumnVisible(nCol); });
        if (!bShown)
            continue;
        CString strText;
        if (group.nKind != 2)
            strText.LoadString(static_cast<UINT>(group.nTitleID));
        CRect rc = group.rcHeader;
        rc.DeflateRect(1, 1);
        if (rc.Width() < pDC->GetTextExtent(CString(kWide)).cx)
            strText = "...";
        pDC->DrawText(strText, &rc, static_cast<UINT>(group.nFormat) | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    }
    pDC->SetTextColor(pColors->GetColor(kBackColor));
    pDC->SelectObject(pOld);
}

void CSpreadQuoteGridWnd::DrawHeaderCell(int nCol, CRect* pRect, CDC* pDC)
{
    CColorSet* pColors = GetColors();
    CFont* pFont = GetPaneFontOf(0);
    if (pColors == NULL || pFont == NULL)
        return;
    CFont* pOld = pDC->SelectObject(pFont);
    CRect rc = *pRect;
    rc.DeflateRect(1, 1);
    CString strTitle = m_columns[static_cast<size_t>(nCol)].strTitle;
    if (rc.Width() < pDC->GetTextExtent(CString(kWide)).cx)
        strTitle = "...";
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(pColors->GetColor(kHeaderText));
    pDC->DrawText(strTitle, &rc, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    pDC->SelectObject(pOld);
}

void CSpreadQuoteGridWnd::DrawBackground(CDC* pDC, const RECT* pRect)
{
    CColorSet* pColors = GetColors();
    // Black stands in without a colour set, so the old picture is erased in either case.
    pDC->FillSolidRect(pRect, pColors != NULL ? pColors->GetColor(kBackColor) : RGB(0, 0, 0));
}

const SPREADROW* CSpreadQuoteGridWnd::RowOfLine(int nLine) const
{
    const int nRow = nLine + m_nFirstRow;
    return nLine >= 0 && nRow < static_cast<int>(m_arrRows.size()) ? &m_arrRows[static_cast<size_t>(nRow)] : NULL;
}

void CSpreadQuoteGridWnd::DrawRowCells(int nLine, CRect* pRowRect, CDC* pDC)
{
    if (RowOfLine(nLine) == NULL)
        return;
    CColorSet* pColors = GetColors();
    // The stripes follow the screen line and not the row number, so they stay in place while the
    // rows scroll.
    if (pColors != NULL && nLine % 2 == 0)
        pDC->FillSolidRect(pRowRect, pColors->GetColor(kEvenLine));
    // Goes straight to the table base, past COptionQuoteTableWnd, and from there each cell comes
    // back to DrawCell.
    CTableWndBase::DrawRowCells(nLine, pRowRect, pDC);
}

void CSpreadQuoteGridWnd::DrawCell(int nLine, int nCol, CRect* pRect, CDC* pDC)
{
    const SPREADROW* pRow = RowOfLine(nLine);
    CColorSet* pColors = GetColors();
    CFont* pFont = GetPaneFontOf(2);
    if (pRow == NULL || nCol < 0 || nCol >= static_cast<int>(pRow->cells.size()) || pRect->IsRectEmpty()
        || pColors == NULL || pFont == NULL)
        return;
    const GRIDCELL& cell = pRow->cells[static_cast<size_t>(nCol)];
    CFont* pOld = pDC->SelectObject(pFont);
    pDC->SetBkMode(TRANSPARENT);
    CRect rcInner = *pRect;
    rcInner.DeflateRect(1, 1);
    CString strText = cell.strText;
    const CSize szText = pDC->GetTextExtent(strText);
    // A box as wide as the text, set against the right edge, centred in height and never starting
    // left of the cell. In a cell whose inner part runs from 11 to 69, a text 30 wide gets a box
    // from 39 to 69.
    auto rightBox = [&](int nHeight) {
        CRect rc(std::max(rcInner.right - static_cast<int>(szText.cx), static_cast<int>(rcInner.left)), 0,
            rcInner.right, 0);
        rc.top = rcInner.top + (rcInner.Height() - nHeight) / 2;
        rc.bottom = rc.top + nHeight;
        return rc;
    };
    // The mark is painted before the text, which would otherwise be covered by the fill. A system
    // setting chooses between filling the cell and framing the text. Painting does not clear
    // bChanged, so the mark shows until the cell is replaced.
    if (cell.bChanged) {
        CSysParam* pParam = GetSysParam();
        if (pParam != NULL && pParam->GetShowDataUpdateBkClr()) {
            pDC->FillSolidRect(&rcInner, pColors->GetColor(kUpdateBack));
        } else {
            CRect rcFrame = rightBox(szText.cy);
            rcFrame.InflateRect(1, 1);
            pDC->Draw3dRect(&rcFrame, pColors->GetColor(kUpdateFrame), pColors->GetColor(kUpdateFrame));
        }
    }
    int nAlign = DT_RIGHT;
    FitCellTextToRect(pDC, static_cast<HFONT>(pFont->GetSafeHandle()), strText, &nAlign, rcInner, kLastPriceField);
    pDC->SetTextColor(pColors->GetColor(cell.nTextColor));
    // Built only after the fitting call, which takes nAlign by pointer and may change it.
    const UINT nFormat = static_cast<UINT>(nAlign) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
    if ((nCol == 6 || nCol == 10) && cell.nBackColor != kBackColor) {
        // A limit price on a box as wide as its text.
        CRect rcBox = rightBox(szText.cy);
        pDC->SetBkMode(cell.nBackMode == 2 ? OPAQUE : TRANSPARENT);
        pDC->SetBkColor(pColors->GetColor(cell.nBackColor));
        // Only back mode 2 shows the cell's back colour; in any other mode the text is drawn
        // transparently in the same box.
        if (cell.nBackMode == 2)
            pDC->FillSolidRect(&rcBox, pColors->GetColor(cell.nBackColor));
        pDC->DrawText(strText, &rcBox, nFormat);
    } else {
        pDC->DrawText(strText, &rcInner, nFormat);
    }
    pDC->SelectObject(pOld);
}

BOOL CSpreadQuoteGridWnd::IsOrderColumn(int nCol) const
{
    // The order column is recognised by its title number in the pushed definitions, so it may
    // stand at any position, and there is none until the definitions are set.
    return nCol >= 0 && nCol < static_cast<int>(m_arrColumnDefs.size())
        && m_arrColumnDefs[static_cast<size_t>(nCol)].nTitleID == SPREAD_ORDER_TITLE;
}

BOOL CSpreadQuoteGridWnd::CanSendCellToTrade(int nLine, int nCol)
{
    CMainFrame* pMain = GetMainFrameOf(this);
    const SPREADROW* pRow = RowOfLine(nLine);
    // A row counts as complete only with both symbols and both strike texts, although just the
    // first symbol is used here.
    if (pMain == NULL || m_pKeyPool == NULL || pRow == NULL || pRow->legs.size() < 4
        || nCol >= static_cast<int>(m_arrColumnDefs.size()) || nCol > kLastColumn || !IsOrderColumn(nCol))
        return FALSE;
    CStockKey* pKey = m_pKeyPool->GetPoolStockKey(pRow->legs[0]);
    return pKey != NULL && pMain->SendFieldToTradePane(pKey, kLastPriceField, TRUE, -1);
}

BOOL CSpreadQuoteGridWnd::OnSetCursor(CWnd*, UINT, UINT)
{
    // WM_SETCURSOR carries no mouse position, so it is read from the system and turned into client
    // coordinates.
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    int nLine = -1;
    int nCol = -1;
    CRect rcCell;
    if (!PtInHeader(point.x, point.y) && HitTestCell(point.x, point.y, &nLine, &nCol, &rcCell) && nLine >= 0
        && CanSendCellToTrade(nLine, nCol))
        return TRUE;
    ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
    // TRUE ends the message's handling on both paths, so the window class cursor is never put back
    // over the one in use.
    return TRUE;
}

void CSpreadQuoteGridWnd::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    int nLine = -1;
    int nCol = -1;
    CRect rcCell;
    if (!PtInHeader(point.x, point.y) && HitTestCell(point.x, point.y, &nLine, &nCol, &rcCell) && IsOrderColumn(nCol)) {
        const SPREADROW* pRow = RowOfLine(nLine);
        // The symbols are read only from a complete row of four leg texts. The click goes on to
        // the table base whether or not an order was placed.
        if (pRow != NULL && pRow->legs.size() >= 4)
            SendSpreadOrder(pRow->legs[0], pRow->legs[1]);
    }
    CTableWndBase::OnLButtonDblClk(nFlags, point);
}

BOOL CSpreadQuoteGridWnd::SendSpreadOrder(const CString& strLeg1, const CString& strLeg2)
{
    CStockKey* pLeg1 = m_pKeyPool != NULL ? m_pKeyPool->GetPoolStockKey(strLeg1) : NULL;
    CStockKey* pLeg2 = m_pKeyPool != NULL ? m_pKeyPool->GetPoolStockKey(strLeg2) : NULL;
    CMainFrame* pMain = GetMainFrameOf(this);
    CTradePaneManager* pManager = pMain != NULL ? pMain->GetTradePaneManager() : NULL;
    if (pLeg1 == NULL || pLeg2 == NULL || pManager == NULL)
        return FALSE;
    // The order lives on the stack and is passed by address, so it is valid only until PlaceOrder
    // returns.
    COrder order;
    BuildSpreadOrder(pLeg1, pLeg2, &order);
    return pManager->PlaceOrder(kSendOrder, &order, -1) != 0;
}

void CSpreadQuoteGridWnd::BuildSpreadOrder(CStockKey* pLeg1, CStockKey* pLeg2, COrder* pOrder)
{
    // Only the kind "C", in either letter case, gives 'S'; any other text, an empty one too, gives
    // 'B'. A call with a put yields 'S' for the order and 'B' for the second leg, and two calls
    // yield 'S' twice. Both keys must be non-null, which SendSpreadOrder checks.
    auto sideOf = [](CStockKey* pKey) {
        CString strKind;
        pKey->GetExtAttrField(3, "V4", strKind);
        return strKind.CompareNoCase("C") == 0 ? 'S' : 'B';
    };
    // An option combination: the order's side is its first leg's, the
    // second leg's its own.
    CString strLeg1;
    CString strLeg2;
    pLeg1->GetID(strLeg1, 0);
    pLeg2->GetID(strLeg2, 0);
    pOrder->SetSymbol(strLeg1);
    pOrder->SetSymbol2(strLeg2);
    pOrder->SetLegKind(3);
    pOrder->m_nOpenClose = 1;
    pOrder->SetSide(sideOf(pLeg1));
    pOrder->m_nLegBS = sideOf(pLeg2);
    pOrder->SetPrice(0.0);
}

LRESULT CSpreadQuoteGridWnd::OnPrint(WPARAM wParam, LPARAM)
{
    // Both print messages pass the device context in wParam, so one handler serves them. The
    // drawing flags in lParam are ignored, and the whole table is drawn.
    CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
    if (pDC == NULL)
        return 0;
    DrawTable(pDC);
    return 1;
}
