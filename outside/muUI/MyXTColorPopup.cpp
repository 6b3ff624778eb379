#include "outside/muUI/MyXTColorPopup.h"

#include "platform/controls/DialogCodes.h"
#include "platform/gdi/SysColors.h"
#include "platform/mfc/DC.h"
#include "platform/mfc/WndClass.h"
#include "platform/user/Input.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/Window.h"

#include <algorithm>

namespace {

const int kMargin = 4;
const int kCell = 18;
const int kGap = 2;
const int kDefaultRow = 20;

int GridWidth(int nColumns)
{
    return nColumns * kCell + (nColumns - 1) * kGap;
}

} // namespace

BEGIN_MESSAGE_MAP(CMyXTColorPopup, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_KEYDOWN()
    ON_WM_GETDLGCODE()
    ON_WM_KILLFOCUS()
    ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

CMyXTColorPopup::CMyXTColorPopup(BOOL bAutoDelete, DWORD dwPopup) : m_bAutoDelete(bAutoDelete), m_dwPopup(dwPopup) {}

CMyXTColorPopup::~CMyXTColorPopup()
{
    if (m_hWnd != nullptr) {
        // Going with the window unasked still tells the parent once.
        m_bAutoDelete = FALSE;
        Finish(FALSE, 0);
    }
}

BOOL CMyXTColorPopup::Create(const CRect& rcScreen, CWnd* pParent, int nColors, const COLORREF* pColors,
    COLORREF clrCurrent, COLORREF clrDefault)
{
    return CreateWithExtras(rcScreen, pParent, nColors, pColors, clrCurrent, clrDefault, {});
}

BOOL CMyXTColorPopup::CreateWithExtras(const CRect& rcScreen, CWnd* pParent, int nColors, const COLORREF* pColors,
    COLORREF clrCurrent, COLORREF clrDefault, const std::vector<COLORREF>& extras)
{
    if (m_hWnd != nullptr || pParent == nullptr || pParent->m_hWnd == nullptr)
        return FALSE;
    Layout(pColors != nullptr ? std::max(nColors, 0) : 0, pColors, clrDefault, extras);
    const CRect& last = m_cells.back().rect;
    const int cx = 2 * kMargin + GridWidth(m_nColumns) + 2;
    const int cy = last.bottom + kMargin + 2;
    const int cxScreen = ::GetSystemMetrics(SM_CXSCREEN);
    const int cyScreen = ::GetSystemMetrics(SM_CYSCREEN);
    int x = std::max(0, std::min(static_cast<int>(rcScreen.left), cxScreen - cx));
    int y = rcScreen.bottom;
    if (y + cy > cyScreen && rcScreen.top - cy >= 0)
        y = rcScreen.top - cy;
    m_hWndNotify = pParent->m_hWnd;
    if (!CWnd::CreateEx(0, AfxRegisterWndClass(0), nullptr, WS_POPUP | WS_BORDER, CRect(x, y, x + cx, y + cy),
            pParent, 0)) {
        m_hWndNotify = nullptr;
        return FALSE;
    }
    m_nSelected = -1;
    for (int i = m_nGridFirst; i < GetCellCount() && m_nSelected < 0; ++i)
        if (m_cells[static_cast<size_t>(i)].clr == clrCurrent)
            m_nSelected = i;
    if (m_nSelected < 0 && clrCurrent == clrDefault)
        m_nSelected = 0;
    ShowWindow(SW_SHOWNA);
    SetCapture();
    return TRUE;
}

void CMyXTColorPopup::Layout(int nColors, const COLORREF* pColors, COLORREF clrDefault,
    const std::vector<COLORREF>& extras)
{
    m_cells.clear();
    m_nColumns = std::max(8, static_cast<int>(extras.size()));
    const int left = kMargin;
    int top = kMargin;
    m_cells.push_back({clrDefault, CRect(left, top, left + GridWidth(m_nColumns), top + kDefaultRow)});
    top += kDefaultRow + kGap * 2;
    m_nGridFirst = 1;
    m_nGridCount = nColors;
    auto addRow = [&](const COLORREF* pRow, int nCount) {
        for (int i = 0; i < nCount; ++i) {
            const int col = i % m_nColumns;
            const int row = i / m_nColumns;
            const int x = left + col * (kCell + kGap);
            const int y = top + row * (kCell + kGap);
            m_cells.push_back({pRow[i], CRect(x, y, x + kCell, y + kCell)});
        }
        if (nCount > 0)
            top += ((nCount + m_nColumns - 1) / m_nColumns) * (kCell + kGap) + kGap;
    };
    addRow(pColors, nColors);
    addRow(extras.data(), static_cast<int>(extras.size()));
}

int CMyXTColorPopup::GetCellCount() const
{
    return static_cast<int>(m_cells.size());
}

COLORREF CMyXTColorPopup::GetCellColor(int nCell) const
{
    return nCell >= 0 && nCell < GetCellCount() ? m_cells[static_cast<size_t>(nCell)].clr : 0;
}

CRect CMyXTColorPopup::GetCellRect(int nCell) const
{
    return nCell >= 0 && nCell < GetCellCount() ? m_cells[static_cast<size_t>(nCell)].rect : CRect(0, 0, 0, 0);
}

DWORD CMyXTColorPopup::GetPopupStyle() const
{
    return m_dwPopup;
}

int CMyXTColorPopup::GetSelectedCell() const
{
    return m_nSelected;
}

int CMyXTColorPopup::HitTest(CPoint point) const
{
    for (int i = 0; i < GetCellCount(); ++i) {
        CRect rect = m_cells[static_cast<size_t>(i)].rect;
        rect.InflateRect(kGap / 2, kGap / 2);
        if (rect.PtInRect(point))
            return i;
    }
    return -1;
}

void CMyXTColorPopup::Select(int nCell)
{
    if (nCell == m_nSelected)
        return;
    m_nSelected = nCell;
    Invalidate(FALSE);
}

void CMyXTColorPopup::MoveSelection(int dx, int dy)
{
    const int nCount = GetCellCount();
    if (m_nSelected < 0) {
        Select(nCount > 1 ? 1 : 0);
        return;
    }
    if (m_nSelected == 0) {
        if (dy > 0 && nCount > 1)
            Select(1);
        return;
    }
    // Cells past the default one are rows of m_nColumns: the grid, then the extras.
    const int nGridRows = (m_nGridCount + m_nColumns - 1) / m_nColumns;
    auto rowCol = [&](int nCell, int* pRow, int* pCol) {
        int i = nCell - m_nGridFirst;
        if (i < m_nGridCount) {
            *pRow = i / m_nColumns;
            *pCol = i % m_nColumns;
        } else {
            i -= m_nGridCount;
            *pRow = nGridRows + i / m_nColumns;
            *pCol = i % m_nColumns;
        }
    };
    auto cellAt = [&](int row, int col) {
        if (row < 0)
            return 0;
        if (row < nGridRows) {
            const int i = row * m_nColumns + col;
            return i < m_nGridCount ? m_nGridFirst + i : -1;
        }
        const int i = (row - nGridRows) * m_nColumns + col;
        return m_nGridFirst + m_nGridCount + i < nCount ? m_nGridFirst + m_nGridCount + i : -1;
    };
    int row = 0;
    int col = 0;
    rowCol(m_nSelected, &row, &col);
    const int nCell = cellAt(row + dy, std::max(0, std::min(m_nColumns - 1, col + dx)));
    if (nCell >= 0)
        Select(nCell);
}

void CMyXTColorPopup::Finish(BOOL bPicked, COLORREF clr)
{
    if (m_bFinished)
        return;
    m_bFinished = TRUE;
    HWND hWndNotify = m_hWndNotify;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    // The window goes before the parent hears, so the parent may open the next popup at once.
    DestroyWindow();
    if (hWndNotify != nullptr && ::IsWindow(hWndNotify)) {
        if (bPicked)
            ::SendMessage(hWndNotify, MYXTCP_PICKED, static_cast<WPARAM>(clr), 0);
        else
            ::SendMessage(hWndNotify, MYXTCP_CLOSED, 0, 0);
    }
}

void CMyXTColorPopup::PostNcDestroy()
{
    if (m_bAutoDelete)
        delete this;
}

void CMyXTColorPopup::DrawSwatch(CDC* pDC, const CRect& rect, COLORREF clr)
{
    pDC->FillSolidRect(&rect, clr);
}

void CMyXTColorPopup::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
    for (int i = 0; i < GetCellCount(); ++i) {
        const Cell& cell = m_cells[static_cast<size_t>(i)];
        CRect frame = cell.rect;
        if (i == m_nSelected) {
            CRect hot = frame;
            hot.InflateRect(kGap / 2 + 1, kGap / 2 + 1);
            dc.FillSolidRect(&hot, ::GetSysColor(COLOR_HIGHLIGHT));
        }
        dc.Draw3dRect(&frame, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
        frame.DeflateRect(1, 1);
        // The default row shows its colour as a swatch centred in the wide cell.
        if (i == 0 && frame.Width() > kCell) {
            dc.FillSolidRect(&frame, ::GetSysColor(COLOR_BTNFACE));
            const int side = frame.Height() - 4;
            CRect swatch(frame.CenterPoint().x - side, frame.top + 2, frame.CenterPoint().x + side, frame.bottom - 2);
            DrawSwatch(&dc, swatch, cell.clr);
        } else {
            DrawSwatch(&dc, frame, cell.clr);
        }
    }
}

BOOL CMyXTColorPopup::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CMyXTColorPopup::OnMouseMove(UINT, CPoint point)
{
    const int nCell = HitTest(point);
    if (nCell >= 0)
        Select(nCell);
}

void CMyXTColorPopup::OnLButtonDown(UINT, CPoint point)
{
    CRect client;
    GetClientRect(&client);
    if (!client.PtInRect(point)) {
        Finish(FALSE, 0);
        return;
    }
    const int nCell = HitTest(point);
    if (nCell >= 0)
        Select(nCell);
}

void CMyXTColorPopup::OnLButtonUp(UINT, CPoint point)
{
    const int nCell = HitTest(point);
    if (nCell >= 0)
        Finish(TRUE, GetCellColor(nCell));
}

void CMyXTColorPopup::OnKeyDown(UINT nChar, UINT, UINT)
{
    switch (nChar) {
    case VK_ESCAPE:
        Finish(FALSE, 0);
        break;
    case VK_RETURN:
    case VK_SPACE:
        if (m_nSelected >= 0)
            Finish(TRUE, GetCellColor(m_nSelected));
        break;
    case VK_LEFT:
        MoveSelection(-1, 0);
        break;
    case VK_RIGHT:
        MoveSelection(1, 0);
        break;
    case VK_UP:
        MoveSelection(0, -1);
        break;
    case VK_DOWN:
        MoveSelection(0, 1);
        break;
    default:
        break;
    }
}

UINT CMyXTColorPopup::OnGetDlgCode()
{
    return DLGC_WANTALLKEYS | DLGC_WANTARROWS;
}

void CMyXTColorPopup::OnKillFocus(CWnd* pNewWnd)
{
    CWnd::OnKillFocus(pNewWnd);
    Finish(FALSE, 0);
}

void CMyXTColorPopup::OnCaptureChanged(CWnd* pWnd)
{
    // Another window taking the mouse (a menu, a drag) ends the choice.
    if (pWnd != this)
        Finish(FALSE, 0);
}
