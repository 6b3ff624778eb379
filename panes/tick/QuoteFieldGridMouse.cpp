#include "panes/tick/QuoteFieldGrid.h"

#include "base/TextUtil.h"
#include "base/SymbolInput.h"
#include "base/AppContext.h"
#include "frame/MainFrame.h"
#include "outside/muKWSymbolAlertMgr/muKWSymbolAlertMgr.h"
#include "outside/muStock/StockKey.h"
#include "pages/windows/ToolTipText.h"
#include "panes/ModeData.h"
#include "panes/tick/TickChildWnd.h"
#include "panes/tick/TickPaneWnd.h"

#include <algorithm>

namespace {

constexpr int kNameField = 2;
constexpr short kWheelNotch = 120;
constexpr UINT kAddToListCommand = 6118;
constexpr UINT kAddToListText = 40031;
constexpr INT_PTR kRowToolBase = 100;
constexpr UINT kTipLabelBase = 40102;
constexpr int kTipFields[] = {1, 2, 3, 47, 48, 78, 79, 8, 9};

} // namespace

CTickPaneWnd* CQuoteFieldGrid::GetHostPane() const
{
    auto* pOwner = dynamic_cast<CTickChildWnd*>(GetParent());
    return pOwner != NULL ? pOwner->GetTickPaneOf(NULL) : NULL;
}

CString CQuoteFieldGrid::SymbolOfDataIndex(int nDataIndex) const
{
    return nDataIndex >= 0 && nDataIndex < static_cast<int>(m_symbols.size()) ? m_symbols[static_cast<size_t>(nDataIndex)]
                                                                               : CString();
}

BOOL CQuoteFieldGrid::TakeLinkSymbol(CPoint pt, CString* pSymbol)
{
    int nRow = -1;
    int nCol = -1;
    CRect rcCell;
    if (m_symbols.empty() || !HitTestCell(pt.x, pt.y, &nRow, &nCol, &rcCell) || GetColumnField(nCol) != kNameField
        || !IsOnSymbolLink(pt, rcCell, nRow))
        return FALSE;
    const int nDataIndex = GetRowDataIndex(m_nTopRow + nRow);
    if (m_pService != NULL && !m_rows.empty())
        m_nSelDataIndex = nDataIndex;
    *pSymbol = SymbolOfDataIndex(nDataIndex);
    return !pSymbol->IsEmpty();
}

void CQuoteFieldGrid::OnLButtonDown(UINT nFlags, CPoint point)
{
    CTickPaneWnd* pPane = GetHostPane();
    if (pPane == NULL)
        return;
    int nRow = -1;
    int nCol = -1;
    CRect rcCell;
    if (!HitTestCell(point.x, point.y, &nRow, &nCol, &rcCell)) {
        CTableWndBase::OnLButtonDown(nFlags, point);
        return;
    }
    CString strSymbol;
    if (TakeLinkSymbol(point, &strSymbol)) {
        if (!IsBorderlessFullScreenOf(this))
            pPane->SelectChildSymbol(strSymbol, FALSE, TRUE);
        CTableWndBase::OnLButtonDown(nFlags, point);
    }
    IKWSymbolAlertMgr* pAlerts = GetIKWSymbolAlertMgr();
    if (GetColumnField(nCol) == kNameField && pAlerts != NULL)
        pAlerts->OnMarkMouse(1, m_hWnd, point, 0);
}

void CQuoteFieldGrid::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    int nRow = -1;
    int nCol = -1;
    CRect rcCell;
    CTickPaneWnd* pPane = GetHostPane();
    if (!HitTestCell(point.x, point.y, &nRow, &nCol, &rcCell) || pPane == NULL) {
        CTableWndBase::OnLButtonDblClk(nFlags, point);
        return;
    }
    CString strSymbol;
    if (TakeLinkSymbol(point, &strSymbol)) {
        if (!IsBorderlessFullScreenOf(this))
            pPane->SelectChildSymbol(strSymbol, TRUE, TRUE);
        return;
    }
    const int nPos = m_nTopRow + nRow;
    if (nPos < static_cast<int>(m_symbols.size()))
        SendCellToTradePane(GetRowDataIndex(nPos), nCol, FALSE);
    CTableWndBase::OnLButtonDblClk(nFlags, point);
}

BOOL CQuoteFieldGrid::SendCellToTradePane(int nDataIndex, int nCol, BOOL bQueryOnly)
{
    CMainFrame* pMain = GetMainFrameOf(this);
    CStockKey* pKey = KeyOfDataIndex(nDataIndex);
    if (pMain == NULL || m_arrFields.GetSize() == 0 || pKey == NULL)
        return FALSE;
    return pMain->SendFieldToTradePane(pKey, GetColumnField(nCol), bQueryOnly, -1);
}

BOOL CQuoteFieldGrid::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    int nRow = -1;
    int nCol = -1;
    CRect rcCell;
    if (HitTestCell(point.x, point.y, &nRow, &nCol, &rcCell) && m_nTopRow + nRow < static_cast<int>(m_symbols.size())
        && SendCellToTradePane(GetRowDataIndex(m_nTopRow + nRow), nCol, TRUE))
        return TRUE;
    return CTableWndBase::OnSetCursor(pWnd, nHitTest, message);
}

void CQuoteFieldGrid::OnContextMenu(CWnd*, CPoint pos)
{
    CTickPaneWnd* pPane = GetHostPane();
    if (pPane == NULL)
        return;
    pPane->ActivatePaneFrame();
    CPoint point = pos;
    ScreenToClient(&point);
    int nRow = -1;
    int nCol = -1;
    CRect rcCell;
    if (!HitTestCell(point.x, point.y, &nRow, &nCol, &rcCell) || GetColumnField(nCol) != kNameField
        || !IsOnSymbolLink(point, rcCell, nRow) || m_nTopRow + nRow != m_nHoverRow)
        return;
    CStockKey* pKey = KeyOfDataIndex(GetRowDataIndex(m_nHoverRow));
    CMainFrame* pMain = pKey != NULL ? GetMainFrameOf(this) : NULL;
    std::unique_ptr<CMenu> pMenu(pMain != NULL ? pMain->CreateSymbolPopupMenu(pKey) : NULL);
    CString strID;
    if (pKey != NULL)
        pKey->GetID(strID, 0);
    pPane->SetMenuSymbol(strID);
    if (pMenu == NULL)
        return;
    pPane->SelectStock(pKey, pPane->GetActiveSymbolList(), 0, "");
    pMenu->AppendMenu(MF_STRING, kAddToListCommand, LoadResString(kAddToListText));
    CPoint ptMenu(rcCell.left, rcCell.bottom);
    ClientToScreen(&ptMenu);
    CXTPCommandBars::TrackPopupMenu(pMenu.get(), TPM_RIGHTBUTTON, ptMenu.x, ptMenu.y, pMain);
}

INT_PTR CQuoteFieldGrid::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    if (m_symbols.empty() || point.y <= GetHeaderHeight())
        return -1;
    int nRow = -1;
    int nCol = -1;
    CRect rcCell;
    if (!HitTestCell(point.x, point.y, &nRow, &nCol, &rcCell))
        return -1;
    const int nField = GetColumnField(nCol);
    if ((nField != 1 && nField != kNameField) || m_nTopRow + nRow >= static_cast<int>(m_symbols.size()))
        return -1;
    const INT_PTR nID = kRowToolBase + nRow;
    if (pTI != NULL) {
        pTI->hwnd = m_hWnd;
        pTI->uId = static_cast<UINT_PTR>(nID);
        pTI->rect = rcCell;
        pTI->lpszText = LPSTR_TEXTCALLBACK;
    }
    return nID;
}

BOOL CQuoteFieldGrid::OnToolTipNeedText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    if (m_symbols.empty())
        return FALSE;
    ::SendMessage(pNMHDR->hwndFrom, TTM_SETMAXTIPWIDTH, 0, 32767);
    const INT_PTR nID = static_cast<INT_PTR>(pNMHDR->idFrom);
    if (nID < kRowToolBase || nID - kRowToolBase >= static_cast<INT_PTR>(m_symbols.size()))
        return FALSE;
    const int nDataIndex = GetRowDataIndex(static_cast<int>(nID - kRowToolBase) + m_nTopRow);
    CStockKey* pKey = KeyOfDataIndex(nDataIndex);
    if (pKey == NULL || !pKey->IsQuoteValid())
        return FALSE;
    // The alert manager shows its own tip over a mark.
    IKWSymbolAlertMgr* pAlerts = IsAlertMarkEnabled() ? GetIKWSymbolAlertMgr() : NULL;
    if (pAlerts != NULL) {
        CPoint point;
        ::GetCursorPos(&point);
        ScreenToClient(&point);
        CString strID;
        pKey->GetID(strID, 0);
        for (const auto& mark : m_alertMarks) {
            if (mark.first == strID && pAlerts->HasSymbolAlert(strID) && mark.second.PtInRect(point))
                return TRUE;
        }
    }
    CString strTip;
    BuildRowTipText(pKey, &strTip, static_cast<int>(nID));
    FillLongToolTipText(pNMHDR, strTip, m_pTipText, m_pTipTextW);
    *pResult = 0;
    ::SetWindowPos(pNMHDR->hwndFrom, HWND_TOP, 0, 0, 0, 0, SWP_NOOWNERZORDER | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
    return TRUE;
}

void CQuoteFieldGrid::BuildRowTipText(CStockKey* pKey, CString* pText, int nToolID)
{
    if (pKey == NULL || pText == NULL)
        return;
    const int nDataIndex = GetRowDataIndex(nToolID - static_cast<int>(kRowToolBase) + m_nTopRow);
    for (size_t k = 0; k < sizeof kTipFields / sizeof kTipFields[0]; ++k) {
        const int nItem = kTipFields[k];
        CString strValue;
        if (nItem == 1) {
            pKey->GetID(strValue, 1);
        } else if (nItem == kNameField) {
            if (nDataIndex >= 0)
                pKey->GetFieldString(kNameField, strValue, 0);
        } else if (pKey->GetFieldString(nItem, strValue, 0) < 1 && nItem != 78 && nItem != 79) {
            strValue = "--";
        }
        CString strLine;
        strLine.Format("%s ： %s\r\n", LoadResString(kTipLabelBase + static_cast<UINT>(k)).GetString(),
            strValue.GetString());
        *pText += strLine;
    }
}

BOOL CQuoteFieldGrid::IsOnSymbolLink(CPoint pt, const CRect& rcCell, int nRow) const
{
    const int nCount = static_cast<int>(m_symbols.size());
    const int nPos = m_nTopRow + nRow;
    if (m_symbols.empty() || nPos < 0 || nPos >= nCount)
        return FALSE;
    const int nDataIndex = GetRowDataIndex(nPos);
    if (nDataIndex < 0 || nDataIndex >= nCount)
        return FALSE;
    const CString strName = GetSymbolDisplayName(m_symbols[static_cast<size_t>(nDataIndex)], "", FALSE);
    CModeData* pData = GetModeData();
    CFont* pFont = pData != NULL ? pData->GetFont(0) : NULL;
    if (pFont == NULL || m_hWnd == NULL)
        return FALSE;
    CClientDC dc(const_cast<CQuoteFieldGrid*>(this));
    CFont* pOld = dc.SelectObject(pFont);
    // Where the cell draws the name: after the margin and the marker's room.
    CRect rcName = rcCell;
    rcName.left += CTableWndBase::kCellMargin + dc.GetTextExtent(GetSelectionMarker()).cx;
    rcName.right = std::min(rcCell.right, rcName.left + dc.GetTextExtent(strName).cx);
    dc.SelectObject(pOld);
    return rcName.PtInRect(pt);
}

int CQuoteFieldGrid::HitTestHeaderColumn(CPoint pt) const
{
    int nCol = -1;
    return PtInHeader(pt.x, pt.y) && HitTestHeader(pt.x, pt.y, &nCol, NULL) ? nCol : -1;
}

void CQuoteFieldGrid::InvalidateHeaderColumn(int nCol)
{
    CRect rect;
    if (m_hWnd != NULL && GetHeaderCellRect(nCol, &rect))
        InvalidateRect(&rect, TRUE);
}

void CQuoteFieldGrid::InvalidateHoverCell()
{
    CRect rect;
    if (m_hWnd != NULL && m_nHoverRow >= 0 && GetCellRect(m_nHoverRow - m_nTopRow, m_nHoverCol, &rect))
        InvalidateRect(&rect, TRUE);
}

void CQuoteFieldGrid::ClearHoverState()
{
    if (m_nHoverRow >= 0 && RowFromY(0) > 0) {
        InvalidateHoverCell();
        m_nHoverRow = -1;
    }
    if (m_nHotHeaderCol >= 0) {
        InvalidateHeaderColumn(m_nHotHeaderCol);
        m_nHotHeaderCol = -1;
    }
}

void CQuoteFieldGrid::OnMouseMove(UINT nFlags, CPoint point)
{
    TRACKMOUSEEVENT track = {sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, 1};
    ::TrackMouseEvent(&track);
    int nRow = -1;
    int nCol = -1;
    CRect rcCell;
    if (HitTestCell(point.x, point.y, &nRow, &nCol, &rcCell) && m_nRowCount > 0) {
        const int nField = GetColumnField(nCol);
        const int nOldHover = m_nHoverRow;
        if (nField == kNameField && IsOnSymbolLink(point, rcCell, nRow)) {
            if (m_nHoverRow != m_nTopRow + nRow) {
                m_nHoverRow = m_nTopRow + nRow < m_nRowCount ? m_nTopRow + nRow : -1;
                m_nHoverCol = nCol;
                InvalidateRow(nOldHover - m_nTopRow, FALSE);
                InvalidateRow(m_nHoverRow - m_nTopRow, FALSE);
            }
        } else {
            m_nHoverRow = -1;
            InvalidateRow(nOldHover - m_nTopRow, FALSE);
        }
        // A header cell stays lit only while the mouse is on it.
        if (m_nHotHeaderCol >= 0) {
            InvalidateHeaderColumn(m_nHotHeaderCol);
            m_nHotHeaderCol = -1;
        }
        IKWSymbolAlertMgr* pAlerts = IsAlertMarkEnabled() ? GetIKWSymbolAlertMgr() : NULL;
        if (pAlerts != NULL && GetModeData() != NULL && nField == kNameField && !IsBorderlessFullScreenOf(this))
            pAlerts->OnMarkMouse(0, m_hWnd, point, 0);
    } else if (PtInHeader(point.x, point.y)) {
        InvalidateHoverCell();
        m_nHoverRow = -1;
        m_nHoverCol = -1;
        const int nOldHot = m_nHotHeaderCol;
        m_nHotHeaderCol = HitTestHeaderColumn(point);
        if (nOldHot != m_nHotHeaderCol) {
            if (nOldHot >= 0)
                InvalidateHeaderColumn(nOldHot);
            InvalidateHeaderColumn(m_nHotHeaderCol);
        }
    }
    CTableWndBase::OnMouseMove(nFlags, point);
}

LRESULT CQuoteFieldGrid::OnMouseLeave(WPARAM, LPARAM)
{
    if (m_nHoverRow >= 0 && m_nRowCount > 0) {
        CPoint point;
        ::GetCursorPos(&point);
        if (::WindowFromPoint(point) != m_hWnd) {
            const int nOldHover = m_nHoverRow;
            m_nHoverRow = -1;
            InvalidateRow(nOldHover - m_nTopRow, FALSE);
        }
    }
    ClearHoverState();
    if (IKWSymbolAlertMgr* pAlerts = GetIKWSymbolAlertMgr())
        pAlerts->OnMarkMouseLeave(m_hWnd);
    return 1;
}

BOOL CQuoteFieldGrid::OnMouseWheel(UINT, short zDelta, CPoint)
{
    CWnd* pParent = GetParent();
    if (pParent == NULL || zDelta == 0 || zDelta % kWheelNotch != 0)
        return TRUE;
    pParent->SendMessage(WM_VSCROLL, MAKEWPARAM(zDelta < 0 ? SB_PAGEDOWN : SB_PAGEUP, 0), 0);
    return TRUE;
}
