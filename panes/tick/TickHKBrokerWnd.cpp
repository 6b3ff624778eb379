#include "panes/tick/TickHKBrokerWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/ScrollParams.h"
#include "panes/tick/TickPaneWnd.h"
#include "platform/kit/XTPCommandBars.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CTickHKBrokerWnd, CTickBATableHKDataWnd)

BEGIN_MESSAGE_MAP(CTickHKBrokerWnd, CTickBATableHKDataWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_MOUSEMOVE()
    ON_WM_VSCROLL()
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnToolTipText)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnToolTipText)
    ON_COMMAND(TICK_HKBROKER_BUTTON_ID, OnBrokerMenu)
    ON_COMMAND(TICK_HKBROKER_GRID_ID, OnGridDisplay)
    ON_COMMAND(TICK_HKBROKER_LIST_ID, OnListDisplay)
    ON_UPDATE_COMMAND_UI(TICK_HKBROKER_GRID_ID, OnUpdateGridDisplay)
    ON_UPDATE_COMMAND_UI(TICK_HKBROKER_LIST_ID, OnUpdateListDisplay)
END_MESSAGE_MAP()

namespace {

const COLORREF kIconMask = RGB(127, 127, 127);
// Room under the rows, and the width the grid gives a broker number beyond its digits.
const int kBottomMargin = 24;
const int kNumberPadding = 5;

} // namespace

CTickHKBrokerWnd::CTickHKBrokerWnd()
{
    EnableToolTips(TRUE);
}

CTickHKBrokerWnd::~CTickHKBrokerWnd() = default;

BOOL CTickHKBrokerWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    return CTickBATableHKDataWnd::PreCreateWindow(cs);
}

int CTickHKBrokerWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    CColorSet* pColors = GetColorSetOf(this);
    if (CTickChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_wndScrollBar.Create(NULL, NULL, WS_CHILD | WS_VISIBLE | 0x0300, CRect(), this, TICK_HKBROKER_SCROLL_ID, 0,
            pColors != NULL ? pColors->GetStyle() : 0))
        return -1;
    if (!m_btnMenu.Create("", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_CENTER, CRect(), this,
            TICK_HKBROKER_BUTTON_ID))
        return -1;
    for (size_t i = 0; i < m_images.size(); ++i) {
        if (!m_images[i].Create(kIconSize, kIconSize, ILC_COLOR24 | ILC_MASK, 1, 1))
            return -1;
        CBitmap bitmap;
        if (bitmap.LoadBitmap(kButtonBitmap + static_cast<UINT>(i)))
            m_images[i].Add(&bitmap, kIconMask);
    }
    const CSize size(kIconSize, kIconSize);
    m_btnMenu.SetActiveIcon(size, m_images[1].ExtractIcon(0), size, m_images[0].ExtractIcon(0));
    m_btnMenu.SetIcon2(size, m_images[0].ExtractIcon(0));
    m_btnMenu.SetStyle(2, TRUE);
    m_btnMenu.SetUseActiveIcon(TRUE);
    m_btnMenu.ShowWindow(SW_SHOW);
    return 0;
}

void CTickHKBrokerWnd::OnSymbolChange()
{
    m_nScrollPos = 0;
    if (::IsWindow(m_wndScrollBar.GetSafeHwnd()))
        m_wndScrollBar.SetScrollPos(0, TRUE);
    CTickBATableHKDataWnd::OnSymbolChange();
    UpdateScrollBar();
    PositionButton();
    UpdateWindow();
}

void CTickHKBrokerWnd::OnChangeFontSize()
{
    UpdateScrollBar();
    PositionButton();
}

void CTickHKBrokerWnd::OnColorSetChange()
{
    CColorSet* pColors = GetColorSetOf(this);
    if (pColors == NULL)
        return;
    if (::IsWindow(m_wndScrollBar.GetSafeHwnd())) {
        m_wndScrollBar.ColorSetChange(pColors->GetStyle());
        m_wndScrollBar.Invalidate();
    }
    Invalidate();
}

void CTickHKBrokerWnd::OnRefresh()
{
    UpdateScrollBar();
    PositionButton();
    CTickBATableHKDataWnd::OnRefresh();
}

void CTickHKBrokerWnd::OnSize(UINT, int, int)
{
    CRect rc;
    GetClientRect(&rc);
    rc.DeflateRect(0, 1, 1, 1);
    MoveControls(rc);
    LayoutForDisplay();
    UpdateScrollBar();
    PositionButton();
}

void CTickHKBrokerWnd::LayoutForDisplay()
{
    CClientDC dc(this);
    CalcRowMetrics(&dc);
    if (m_nDisplayMode == kGridDisplay) {
        CalcGridColumns(&dc);
        LayoutGridCells(&dc);
    } else {
        SetListColumns();
        LayoutListCells(&dc);
    }
}

void CTickHKBrokerWnd::OnMouseMove(UINT, CPoint)
{
    if (HCURSOR hCursor = ::LoadCursor(NULL, IDC_ARROW))
        ::SetCursor(hCursor);
}

void CTickHKBrokerWnd::MoveControls(const CRect& rc)
{
    if (::IsWindow(m_wndScrollBar.GetSafeHwnd()))
        m_wndScrollBar.MoveWindow(rc.right - kScrollWidth, rc.top, kScrollWidth, rc.Height(), TRUE);
    m_rcButton.SetRect(rc.right - 2 * kScrollWidth, rc.top + 2, rc.right - kScrollWidth, rc.top + 2 + kIconSize);
    if (::IsWindow(m_btnMenu.GetSafeHwnd()))
        m_btnMenu.MoveWindow(&m_rcButton, TRUE);
}

void CTickHKBrokerWnd::PositionButton()
{
    CRect rc;
    GetClientRect(&rc);
    rc.DeflateRect(0, 1, 1, 1);
    const int nRight = NeedScrollBar() ? rc.right - kScrollWidth : rc.right;
    m_rcButton.SetRect(nRight - kIconSize, rc.top + 2, nRight, rc.top + 2 + kIconSize);
    if (::IsWindow(m_btnMenu.GetSafeHwnd()))
        m_btnMenu.MoveWindow(&m_rcButton, TRUE);
}

void CTickHKBrokerWnd::GetSideRects(CDC* pDC, CRect* pBid, CRect* pAsk)
{
    CRect rc;
    GetClientRect(&rc);
    rc.DeflateRect(3, 3, 1, 3);
    rc.right -= kScrollWidth + 1;
    const int h = GetTextHeight(pDC, 0, FALSE, FALSE);
    *pBid = rc;
    *pAsk = rc;
    if (NeedScrollBar()) {
        pBid->right = rc.left + (rc.Width() - kScrollWidth) / 2;
        pAsk->right = rc.right - kScrollWidth;
    } else {
        pBid->right = rc.left + rc.Width() / 2;
        pAsk->right = rc.right;
    }
    pAsk->left = pBid->right;
    pBid->bottom = rc.top + std::max(h, 0);
    pAsk->bottom = pBid->bottom;
    pBid->right -= 3;
    pAsk->left += 3;
}

void CTickHKBrokerWnd::CalcRowMetrics(CDC* pDC)
{
    m_nExtraRowHeight = 0;
    int h1 = GetTextHeight(pDC, 1, FALSE, FALSE);
    const int h0 = GetTextHeight(pDC, 0, FALSE, FALSE);
    if (h1 < 0 || h0 < 0)
        return;
    CRect rc;
    GetClientRect(&rc);
    const int nTop = rc.top + h0;
    if (nTop > rc.bottom || h1 == 0)
        return;
    const int nHeight = rc.bottom - kBottomMargin - nTop;
    if (nHeight / h1 > kRows) {
        m_nExtraRowHeight = (nHeight - kRows * h1) / kRows;
        h1 += m_nExtraRowHeight;
    }
    m_nShownRows = std::max(0, std::min(kRows, nHeight / h1));
}

void CTickHKBrokerWnd::CalcGridColumns(CDC* pDC)
{
    const int nNumber = GetTextWidth(pDC, 1, "0000", FALSE);
    if (nNumber <= 0)
        return;
    CRect rc;
    GetClientRect(&rc);
    m_nColumns = std::min(kColumns, (rc.Width() / 2) / (nNumber + kNumberPadding));
}

void CTickHKBrokerWnd::LayoutCells(CDC* pDC, int nColumnsLaidOut)
{
    const int h = GetTextHeight(pDC, 1, FALSE, FALSE);
    if (h < 0)
        return;
    CRect rcBid;
    CRect rcAsk;
    GetSideRects(pDC, &rcBid, &rcAsk);
    if (rcBid.right < rcBid.left || rcAsk.left > rcAsk.right)
        return;
    const BOOL bList = nColumnsLaidOut == 2;
    for (int nSide = 0; nSide < 2; ++nSide) {
        const CRect& rcSide = nSide == 0 ? rcBid : rcAsk;
        CCellGrid& cells = nSide == 0 ? m_aBidCells : m_aAskCells;
        const int w = rcSide.Width();
        for (int r = 0; r < kRows; ++r) {
            for (int c = 0; c < kColumns; ++c) {
                CRect& cell = cells[r][c];
                if (c >= nColumnsLaidOut) {
                    // Cells the list does not use hold nothing a hover could find.
                    cell.SetRectEmpty();
                    continue;
                }
                cell.left = c == 0 ? rcSide.left : cells[r][c - 1].right;
                cell.right = cell.left + (bList ? (c == 0 ? w / 3 : 2 * w / 3) : w / std::max(m_nColumns, 1));
                cell.top = r == 0 ? rcSide.bottom : cells[r - 1][c].bottom;
                cell.bottom = cell.top + h + m_nExtraRowHeight;
            }
        }
    }
}

void CTickHKBrokerWnd::LayoutGridCells(CDC* pDC)
{
    if (m_nColumns > 0)
        LayoutCells(pDC, kColumns);
}

void CTickHKBrokerWnd::LayoutListCells(CDC* pDC)
{
    if (m_nColumns > 0)
        LayoutCells(pDC, 2);
}

BOOL CTickHKBrokerWnd::HasEmptyCell() const
{
    for (const CCellGrid* pCells : {&m_aBidCells, &m_aAskCells})
        for (const auto& row : *pCells)
            for (const CRect& cell : row)
                if (cell.IsRectEmpty())
                    return TRUE;
    return FALSE;
}

BOOL CTickHKBrokerWnd::NeedScrollBar() const
{
    if (m_nShownRows <= 0 || m_nColumns <= 0)
        return FALSE;
    const INT_PTR n = std::max(GetRows(0).GetSize(), GetRows(1).GetSize());
    return m_nDisplayMode == kGridDisplay ? m_nShownRows * m_nColumns < n : m_nShownRows < n;
}

int CTickHKBrokerWnd::GetScrollLineCount() const
{
    const int n = static_cast<int>(std::max(GetRows(0).GetSize(), GetRows(1).GetSize()));
    const int nPage = m_nShownRows * m_nColumns;
    if (m_nDisplayMode != kGridDisplay || nPage <= 0)
        return n;
    return (n / nPage) * m_nShownRows + std::min(n % nPage, m_nShownRows);
}

void CTickHKBrokerWnd::UpdateScrollBar()
{
    m_nScrollPos = 0;
    if (!::IsWindow(m_wndScrollBar.GetSafeHwnd()))
        return;
    if (NeedScrollBar()) {
        SetScrollBarInfo(0, GetScrollLineCount() - 1, 0, m_nShownRows);
        return;
    }
    m_wndScrollBar.ShowWindow(SW_HIDE);
    m_wndScrollBar.SetScrollPos(0, TRUE);
}

void CTickHKBrokerWnd::SetScrollBarInfo(int nMin, int nMax, int nPos, int nPage)
{
    SCROLLINFO info = ScrollParamsInfo(nMin, nMax, nPos, nPage);
    m_wndScrollBar.ShowWindow(SW_SHOW);
    m_wndScrollBar.SetScrollInfo(&info, TRUE);
}

void CTickHKBrokerWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    m_wndScrollBar.GetScrollInfo(&info, SIF_ALL);
    const int nOld = info.nPos;
    const int nPage = static_cast<int>(info.nPage);
    int nNew = nOld;
    switch (nSBCode) {
    case SB_LINEUP:
        --nNew;
        break;
    case SB_LINEDOWN:
        ++nNew;
        break;
    case SB_PAGEUP:
        nNew -= nPage - 1;
        break;
    case SB_PAGEDOWN:
        nNew += nPage - 1;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        nNew = static_cast<int>(nPos);
        break;
    default:
        break;
    }
    nNew = std::max(info.nMin, std::min(nNew, info.nMax - nPage + 1));
    if (nNew != nOld) {
        m_nScrollPos = nNew;
        m_wndScrollBar.SetScrollPos(nNew, TRUE);
        info.fMask = SIF_POS;
        info.nPos = nNew;
        m_wndScrollBar.SetScrollInfo(&info, TRUE);
    }
    Invalidate();
}

void CTickHKBrokerWnd::OnBrokerMenu()
{
    CMenu menu;
    CMenu* pPopup = menu.LoadMenu(TICK_HKBROKER_MENU) ? menu.GetSubMenu(0) : NULL;
    CPoint point = m_rcButton.TopLeft();
    ClientToScreen(&point);
    if (pPopup != NULL)
        CXTPCommandBars::TrackPopupMenu(pPopup, TPM_RIGHTBUTTON, point.x, point.y, this);
    if (CTickPaneWnd* pPane = GetTickPaneOf(NULL))
        pPane->SetFocus();
}

void CTickHKBrokerWnd::SetDisplayMode(int nMode)
{
    m_nDisplayMode = nMode;
    // The tips of the last grid drawing would answer over the list's cells.
    m_tips.clear();
    LayoutForDisplay();
    UpdateScrollBar();
    PositionButton();
    Invalidate();
}

void CTickHKBrokerWnd::OnGridDisplay()
{
    SetDisplayMode(kGridDisplay);
}

void CTickHKBrokerWnd::OnListDisplay()
{
    SetDisplayMode(kListDisplay);
}

void CTickHKBrokerWnd::OnUpdateGridDisplay(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_nDisplayMode == kGridDisplay);
}

void CTickHKBrokerWnd::OnUpdateListDisplay(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_nDisplayMode == kListDisplay);
}
