#include "base/ColorListCtrl.h"

#include "outside/muUI/MyXTColorPopup2.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/SysColors.h"
#include "platform/mfc/DC.h"
#include "platform/user/OwnerDraw.h"
#include "platform/user/SystemMetrics.h"

namespace {

int s_nArrowWidth = 0;
const int kCellInset = 4;

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0;
}

} // namespace

BEGIN_MESSAGE_MAP(CColorListCtrl, CListCtrl)
    ON_WM_MEASUREITEM_REFLECT()
    ON_WM_LBUTTONDOWN()
    ON_MESSAGE(MYXTCP_PICKED, OnColorChosen)
    ON_MESSAGE(MYXTCP_CLOSED, OnPopupClosed)
END_MESSAGE_MAP()

CColorListCtrl::CColorListCtrl()
{
    s_nArrowWidth = ::GetSystemMetrics(SM_CXHTHUMB);
}

BOOL CColorListCtrl::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style = (cs.style & ~LVS_TYPEMASK) | LVS_REPORT | LVS_SINGLESEL | LVS_OWNERDRAWFIXED;
    return CListCtrl::PreCreateWindow(cs);
}

void CColorListCtrl::PreSubclassWindow()
{
    // A list from a dialog template gets the same styles as a created one.
    ModifyStyle(LVS_TYPEMASK, LVS_REPORT | LVS_SINGLESEL | LVS_OWNERDRAWFIXED);
    CListCtrl::PreSubclassWindow();
}

void CColorListCtrl::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    lpMeasureItemStruct->itemHeight += 4;
}

void CColorListCtrl::RefreshItemHeight()
{
    CRect rect;
    GetWindowRect(&rect);
    WINDOWPOS pos = {};
    pos.hwnd = m_hWnd;
    pos.cx = rect.Width();
    pos.cy = rect.Height();
    pos.flags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
    SendMessage(WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
}

int CColorListCtrl::GetColumnCount() const
{
    CHeaderCtrl* pHeader = GetHeaderCtrl();
    return pHeader != nullptr && pHeader->m_hWnd != nullptr ? pHeader->GetItemCount() : 0;
}

BOOL CColorListCtrl::SetColorColumn(int nCol)
{
    const int nCount = GetColumnCount();
    if (nCol < 0 || nCol >= nCount)
        return FALSE;
    if (m_colorColumns.GetSize() < nCount)
        m_colorColumns.SetSize(nCount);
    m_colorColumns[nCol] = 1;
    return TRUE;
}

BOOL CColorListCtrl::IsColorColumn(int nCol) const
{
    return nCol >= 0 && nCol < m_colorColumns.GetSize() && m_colorColumns[nCol] == 1;
}

BOOL CColorListCtrl::GetEditCell(int* pRow, int* pCol) const
{
    if (pRow != nullptr)
        *pRow = m_nEditRow;
    if (pCol != nullptr)
        *pCol = m_nEditCol;
    return m_nEditRow != -1 && m_nEditCol != -1;
}

void CColorListCtrl::ResetEditCell()
{
    m_nEditRow = -1;
    m_nEditCol = -1;
    m_nSelectedRow = -1;
}

CString CColorListCtrl::ColorToText(COLORREF clr)
{
    CString str;
    str.Format("%02X%02X%02X", GetRValue(clr), GetGValue(clr), GetBValue(clr));
    return str;
}

COLORREF CColorListCtrl::TextToColor(const CString& str)
{
    if (str.GetLength() < 6)
        return CLC_NOCOLOR;
    auto pair = [&str](int i) { return HexDigit(str[i]) * 16 + HexDigit(str[i + 1]); };
    return RGB(pair(0), pair(2), pair(4));
}

BOOL CColorListCtrl::SetItemColor(int nRow, int nCol, COLORREF clr)
{
    if (!IsColorColumn(nCol))
        return FALSE;
    return SetItemText(nRow, nCol, ColorToText(clr));
}

BOOL CColorListCtrl::GetItemColor(int nRow, int nCol, COLORREF* pColor)
{
    if (!IsColorColumn(nCol))
        return FALSE;
    const CString str = GetItemText(nRow, nCol);
    if (str.IsEmpty())
        return FALSE;
    const COLORREF clr = TextToColor(str);
    if (pColor != nullptr)
        *pColor = clr;
    return clr != CLC_NOCOLOR;
}

BOOL CColorListCtrl::GetPopupColors(int, int, int*, const COLORREF**, COLORREF*)
{
    return FALSE;
}

CRect CColorListCtrl::GetCellRect(int nRow, int nCol) const
{
    CRect rect;
    if (!GetSubItemRect(nRow, nCol, LVIR_BOUNDS, rect))
        return CRect(0, 0, 0, 0);
    if (nCol == 0 && GetColumnCount() > 1) {
        // Item 0's bounds span the row; its cell ends at the column's width.
        rect.right = rect.left + GetColumnWidth(0);
    }
    rect.DeflateRect(kCellInset, 0);
    return rect;
}

BOOL CColorListCtrl::ShowColorPopup(int nRow, int nCol)
{
    int nCount = 0;
    const COLORREF* pColors = nullptr;
    COLORREF clrDefault = 0;
    if (!IsColorColumn(nCol) || !GetPopupColors(nRow, nCol, &nCount, &pColors, &clrDefault))
        return FALSE;
    CRect rect = GetCellRect(nRow, nCol);
    rect.DeflateRect(1, 1);
    ClientToScreen(&rect);
    COLORREF clrCurrent = CLC_NOCOLOR;
    GetItemColor(nRow, nCol, &clrCurrent);
    CMyXTColorPopup* pPopup = NewColorPopup();
    if (!pPopup->Create(rect, this, nCount, pColors, clrCurrent, clrDefault)) {
        delete pPopup;
        return FALSE;
    }
    m_nEditRow = nRow;
    m_nEditCol = nCol;
    pPopup->SetFocus();
    return TRUE;
}

CMyXTColorPopup* CColorListCtrl::NewColorPopup()
{
    return new CMyXTColorPopup(TRUE, 0);
}

void CColorListCtrl::NotifyParent(UINT nCode)
{
    CWnd* pParent = GetParent();
    if (pParent != nullptr)
        pParent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), nCode), reinterpret_cast<LPARAM>(m_hWnd));
}

LRESULT CColorListCtrl::OnColorChosen(WPARAM wParam, LPARAM)
{
    int nRow = -1;
    int nCol = -1;
    if (GetEditCell(&nRow, &nCol)) {
        SetItemColor(nRow, nCol, static_cast<COLORREF>(wParam));
        CRect rect = GetCellRect(nRow, nCol);
        InvalidateRect(&rect, FALSE);
        UpdateWindow();
    }
    NotifyParent(CLC_COLORCHOSEN);
    m_nEditRow = -1;
    m_nEditCol = -1;
    return 0;
}

LRESULT CColorListCtrl::OnPopupClosed(WPARAM, LPARAM)
{
    NotifyParent(CLC_POPUPCLOSED);
    m_nEditRow = -1;
    m_nEditCol = -1;
    return 0;
}

void CColorListCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    CListCtrl::OnLButtonDown(nFlags, point);
    LVHITTESTINFO info = {};
    info.pt = point;
    SubItemHitTest(&info);
    if (info.iItem < 0)
        return;
    if (info.iItem != m_nSelectedRow) {
        CRect rect;
        if (m_nSelectedRow >= 0 && GetItemRect(m_nSelectedRow, &rect, LVIR_BOUNDS))
            InvalidateRect(&rect, FALSE);
        if (GetItemRect(info.iItem, &rect, LVIR_BOUNDS))
            InvalidateRect(&rect, FALSE);
        m_nSelectedRow = info.iItem;
    }
    if ((info.flags & LVHT_ONITEMLABEL) == 0 || !IsColorColumn(info.iSubItem))
        return;
    CRect cell = GetCellRect(info.iItem, info.iSubItem);
    cell.DeflateRect(1, 1);
    if (cell.PtInRect(point))
        ShowColorPopup(info.iItem, info.iSubItem);
}

void CColorListCtrl::DrawColorCell(CDC* pDC, CRect rect, COLORREF clr, BOOL bDisabled)
{
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(&rect, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
    rect.DeflateRect(1, 1);
    CRect arrow = rect;
    arrow.left = std::max(rect.left, rect.right - s_nArrowWidth);
    const CPoint c = arrow.CenterPoint();
    const POINT points[3] = {{c.x - 4, c.y - 2}, {c.x + 4, c.y - 2}, {c.x, c.y + 2}};
    const COLORREF clrArrow = ::GetSysColor(bDisabled ? COLOR_BTNSHADOW : COLOR_BTNTEXT);
    HBRUSH hBrush = ::CreateSolidBrush(clrArrow);
    HPEN hPen = ::CreatePen(PS_SOLID, 1, clrArrow);
    HGDIOBJ hOldBrush = ::SelectObject(pDC->m_hDC, hBrush);
    HGDIOBJ hOldPen = ::SelectObject(pDC->m_hDC, hPen);
    ::Polygon(pDC->m_hDC, points, 3);
    ::SelectObject(pDC->m_hDC, hOldPen);
    ::SelectObject(pDC->m_hDC, hOldBrush);
    ::DeleteObject(hPen);
    ::DeleteObject(hBrush);

    CRect swatch = rect;
    swatch.right = arrow.left;
    swatch.DeflateRect(2, 2);
    COLORREF clrLeft = 0;
    COLORREF clrRight = 0;
    if (CMyXTColorPopup2::GetRuleCodeColors(clr, &clrLeft, &clrRight)) {
        CRect left = swatch;
        left.right = swatch.left + swatch.Width() / 2;
        CRect right = swatch;
        right.left = left.right;
        pDC->FillSolidRect(&left, clrLeft);
        pDC->FillSolidRect(&right, clrRight);
    } else {
        pDC->FillSolidRect(&swatch, clr);
    }
    swatch.InflateRect(1, 1);
    HBRUSH hFrame = ::CreateSolidBrush(RGB(0, 0, 0));
    ::FrameRect(pDC->m_hDC, &swatch, hFrame);
    ::DeleteObject(hFrame);
}

void CColorListCtrl::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    const int nRow = static_cast<int>(lpDrawItemStruct->itemID);
    const BOOL bDisabled = (lpDrawItemStruct->itemState & ODS_DISABLED) != 0 || !IsWindowEnabled();
    const COLORREF clrOldText = pDC->SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
    const COLORREF clrOldBk = pDC->SetBkColor(::GetSysColor(COLOR_WINDOW));
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const int nColumns = GetColumnCount();
    for (int nCol = 0; nCol < nColumns; ++nCol) {
        CRect rect = GetCellRect(nRow, nCol);
        if (nRow == m_nSelectedRow) {
            CRect full = rect;
            full.InflateRect(kCellInset, 0);
            pDC->FillSolidRect(&full, ::GetSysColor(COLOR_BTNFACE));
        }
        if (IsColorColumn(nCol)) {
            const CString str = GetItemText(nRow, nCol);
            DrawColorCell(pDC, rect, TextToColor(str), bDisabled);
            continue;
        }
        LVCOLUMN column = {};
        column.mask = LVCF_FMT;
        GetColumn(nCol, &column);
        UINT nAlign = DT_LEFT;
        if ((column.fmt & LVCFMT_JUSTIFYMASK) == LVCFMT_CENTER)
            nAlign = DT_CENTER;
        else if ((column.fmt & LVCFMT_JUSTIFYMASK) == LVCFMT_RIGHT)
            nAlign = DT_RIGHT;
        const CString str = GetItemText(nRow, nCol);
        pDC->DrawText(str, &rect, nAlign | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
    pDC->SetBkMode(nOldMode);
    pDC->SetBkColor(clrOldBk);
    pDC->SetTextColor(clrOldText);
}
