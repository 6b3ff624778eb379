#include "outside/muUI/MUSplitWnd.h"

#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/Regions.h"
#include "platform/gdi/SysColors.h"
#include "platform/mfc/DC.h"
#include "platform/mfc/WndClass.h"
#include "platform/user/Cursor.h"
#include "platform/user/Input.h"
#include "platform/user/Paint.h"
#include "platform/user/Window.h"

#include <algorithm>
#include <numeric>

IMPLEMENT_DYNCREATE(CMUSplitWnd, CWnd)

BEGIN_MESSAGE_MAP(CMUSplitWnd, CWnd)
    ON_WM_SIZE()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_KEYDOWN()
    ON_WM_CANCELMODE()
    ON_WM_CAPTURECHANGED()
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CMUSplitWnd::CMUSplitWnd() = default;

CMUSplitWnd::~CMUSplitWnd()
{
    if (m_hWnd != nullptr)
        DestroyWindow();
}

BOOL CMUSplitWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // Its background fills the whole client area: the panes must not be
    // painted over. The tracker's own DC draws across them all the same.
    cs.style |= WS_CLIPCHILDREN;
    // No class cursor: the mouse handler sets the one for where it is.
    if (cs.lpszClass == nullptr)
        cs.lpszClass = AfxRegisterWndClass(0);
    return CWnd::PreCreateWindow(cs);
}

BOOL CMUSplitWnd::CreatePanes(const CArea& area, LPVOID* ppParams, CRuntimeClass* pPaneClass)
{
    DestroyPanes();
    m_pPaneClass = pPaneClass;
    m_areaBase = area;
    m_area = area;
    CRect client;
    if (m_hWnd != nullptr)
        GetClientRect(&client);
    if (!client.IsRectEmpty())
        m_area.ScaleTo(client.Width(), client.Height());
    for (int i = 0; i < m_area.GetPaneCount(); ++i) {
        if (CreatePaneWindow(i, m_area.GetPaneRect(i), GetNextPaneID(), ppParams != nullptr ? ppParams[i] : nullptr)
            == nullptr) {
            DestroyPanes();
            m_area.SetPaneCount(0);
            m_areaBase.SetPaneCount(0);
            return FALSE;
        }
    }
    return TRUE;
}

UINT CMUSplitWnd::GetNextPaneID() const
{
    UINT nID = AFX_IDW_PANE_FIRST;
    for (CWnd* pPane : m_pPanes) {
        if (pPane != nullptr && pPane->m_hWnd != nullptr)
            nID = std::max(nID, static_cast<UINT>(pPane->GetDlgCtrlID()) + 1);
    }
    return nID;
}

CWnd* CMUSplitWnd::CreatePaneWindow(int nIndex, const CRect& rect, UINT nID, LPVOID lpParam)
{
    if (nIndex < 0 || nIndex >= MUUI_MAX_PANES || m_pPaneClass == nullptr || m_hWnd == nullptr)
        return nullptr;
    CWnd* pPane = DYNAMIC_DOWNCAST(CWnd, m_pPaneClass->CreateObject());
    if (pPane == nullptr)
        return nullptr;
    if (!pPane->CreateEx(0, nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, rect, this, nID, lpParam))
        return nullptr;
    m_pPanes[nIndex] = pPane;
    return pPane;
}

CWnd* CMUSplitWnd::GetPane(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetPaneCount() ? m_pPanes[nIndex] : nullptr;
}

int CMUSplitWnd::GetPaneIndex(const CWnd* pPane) const
{
    for (int i = 0; pPane != nullptr && i < GetPaneCount(); ++i) {
        if (m_pPanes[i] == pPane)
            return i;
    }
    return -1;
}

BOOL CMUSplitWnd::CanSplit(CWnd* pPane, int nKind) const
{
    return CheckCanSplit(GetPaneIndex(pPane), nKind);
}

BOOL CMUSplitWnd::CheckCanSplit(int nIndex, int nKind) const
{
    return m_pPaneClass != nullptr && m_area.CanSplit(nIndex, nKind);
}

BOOL CMUSplitWnd::Split(CWnd* pPane, int nKind, LPVOID lpParam)
{
    return CArea::NewPanesOf(nKind) == 1 && SplitPane(pPane, nKind, lpParam, nullptr);
}

BOOL CMUSplitWnd::Split3(CWnd* pPane, int nKind, LPVOID lpParam1, LPVOID lpParam2)
{
    return CArea::NewPanesOf(nKind) == 2 && SplitPane(pPane, nKind, lpParam1, lpParam2);
}

BOOL CMUSplitWnd::SplitPane(CWnd* pPane, int nKind, LPVOID lpParam1, LPVOID lpParam2)
{
    int nIndex = GetPaneIndex(pPane);
    if (!CanSplit(pPane, nKind))
        return FALSE;
    CArea area(m_area);
    area.Split(nIndex, nKind);
    int nFirstNew = m_area.GetPaneCount();
    LPVOID params[] = {lpParam1, lpParam2};
    for (int i = nFirstNew; i < area.GetPaneCount(); ++i) {
        if (CreatePaneWindow(i, area.GetPaneRect(i), GetNextPaneID(), params[i - nFirstNew]) == nullptr) {
            for (int k = nFirstNew; k < i; ++k) {
                m_pPanes[k]->DestroyWindow();
                m_pPanes[k] = nullptr;
            }
            return FALSE;
        }
    }
    m_area = area;
    m_areaBase = m_area;
    MovePanes();
    OnSplitNotify(MUUI_LAYOUT_SPLIT, nIndex, nFirstNew);
    OnLayoutChanged(MUUI_LAYOUT_SPLIT);
    return TRUE;
}

BOOL CMUSplitWnd::CanMergedBy(CWnd* pPane, int nKind) const
{
    return m_area.CanMergedBy(GetPaneIndex(pPane), nKind);
}

BOOL CMUSplitWnd::MergedBy(CWnd* pPane, int nKind)
{
    int nIndex = GetPaneIndex(pPane);
    int nNeighbour = m_area.MergedBy(nIndex, nKind);
    if (nNeighbour < 0)
        return FALSE;
    RemovePaneAt(nIndex);
    m_areaBase = m_area;
    MovePanes();
    OnSplitNotify(MUUI_LAYOUT_MERGED, nIndex, nNeighbour);
    OnLayoutChanged(MUUI_LAYOUT_MERGED);
    return TRUE;
}

void CMUSplitWnd::RemovePaneAt(int nIndex)
{
    CWnd* pPane = m_pPanes[nIndex];
    std::copy(m_pPanes + nIndex + 1, m_pPanes + MUUI_MAX_PANES, m_pPanes + nIndex);
    m_pPanes[MUUI_MAX_PANES - 1] = nullptr;
    if (pPane != nullptr && pPane->m_hWnd != nullptr)
        pPane->DestroyWindow();
}

void CMUSplitWnd::ResortPanes()
{
    int nCount = GetPaneCount();
    std::vector<int> order(nCount);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        CRect ra = m_area.GetPaneRect(a);
        CRect rb = m_area.GetPaneRect(b);
        return ra.top != rb.top ? ra.top < rb.top : ra.left < rb.left;
    });
    CArea area(m_area);
    CWnd* panes[MUUI_MAX_PANES] = {};
    for (int i = 0; i < nCount; ++i) {
        area.SetPaneRect(i, m_area.GetPaneRect(order[i]));
        panes[i] = m_pPanes[order[i]];
    }
    m_area = area;
    std::copy(panes, panes + nCount, m_pPanes);
    m_areaBase = m_area;
}

void CMUSplitWnd::SetPaneWindowPos(int nIndex, const CRect& rect)
{
    if (nIndex < 0 || nIndex >= GetPaneCount())
        return;
    m_area.SetPaneRect(nIndex, rect);
    if (m_pPanes[nIndex] != nullptr && m_pPanes[nIndex]->m_hWnd != nullptr)
        m_pPanes[nIndex]->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
            SWP_NOZORDER | SWP_NOACTIVATE);
    Invalidate(FALSE);
}

void CMUSplitWnd::MovePanes()
{
    for (int i = 0; i < GetPaneCount(); ++i)
        SetPaneWindowPos(i, m_area.GetPaneRect(i));
}

void CMUSplitWnd::OnLayoutChanged(int)
{
}

void CMUSplitWnd::OnSplitNotify(int, int, int)
{
}

void CMUSplitWnd::OnDrawPaneBorder(CDC*, CWnd*, const CRect&)
{
}

void CMUSplitWnd::OnInvertTracker(const CRect& rect)
{
    if (rect.IsRectEmpty() || m_hWnd == nullptr)
        return;
    // Clipped to the tracker, so that only its pixels are presented again.
    HRGN hClip = ::CreateRectRgn(rect.left, rect.top, rect.right, rect.bottom);
    HDC hdc = ::GetDCEx(m_hWnd, hClip, DCX_INTERSECTRGN);
    if (hdc != nullptr) {
        ::PatBlt(hdc, rect.left, rect.top, rect.Width(), rect.Height(), DSTINVERT);
        ::ReleaseDC(m_hWnd, hdc);
    }
    ::DeleteObject(hClip);
}

CRect CMUSplitWnd::TrackerAt(int nPos) const
{
    int nBar = m_area.GetBar();
    return m_bar.bVertical ? CRect(nPos, m_bar.nFrom, nPos + nBar, m_bar.nTo)
                           : CRect(m_bar.nFrom, nPos, m_bar.nTo, nPos + nBar);
}

void CMUSplitWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (cx <= 0 || cy <= 0 || GetPaneCount() == 0 || m_areaBase.GetSize().cx <= 0)
        return;
    StopTracking(FALSE);
    m_area = m_areaBase;
    m_area.ScaleTo(cx, cy);
    MovePanes();
    OnLayoutChanged(MUUI_LAYOUT_RESIZED);
}

void CMUSplitWnd::OnMouseMove(UINT, CPoint point)
{
    if (!m_bTracking) {
        CAreaBar bar;
        BOOL bOnBar = m_area.HitBar(point, bar);
        ::SetCursor(::LoadCursor(nullptr, !bOnBar ? IDC_ARROW : bar.bVertical ? IDC_SIZEWE : IDC_SIZENS));
        return;
    }
    int nPos = std::clamp(static_cast<int>(m_bar.bVertical ? point.x : point.y) - m_nTrackOffset, m_nTrackLow,
        m_nTrackHigh);
    if (nPos == m_nTrackPos)
        return;
    OnInvertTracker(TrackerAt(m_nTrackPos));
    m_nTrackPos = nPos;
    OnInvertTracker(TrackerAt(m_nTrackPos));
}

void CMUSplitWnd::OnLButtonDown(UINT, CPoint point)
{
    CAreaBar bar;
    if (m_bTracking || !m_area.HitBar(point, bar))
        return;
    m_bar = bar;
    m_area.GetBarLimits(m_bar, m_area.GetMinSize(), m_nTrackLow, m_nTrackHigh);
    m_nTrackPos = m_bar.nPos;
    m_nTrackOffset = (m_bar.bVertical ? point.x : point.y) - m_bar.nPos;
    SetCapture();
    // The focus comes here for Escape, and goes back after the drag.
    m_hWndFocusBefore = ::GetFocus();
    SetFocus();
    // Paints still pending would draw over the tracker and spoil its erasing.
    RedrawWindow(nullptr, nullptr, RDW_ALLCHILDREN | RDW_UPDATENOW);
    m_bTracking = TRUE;
    OnInvertTracker(TrackerAt(m_nTrackPos));
}

void CMUSplitWnd::OnLButtonUp(UINT, CPoint)
{
    StopTracking(TRUE);
}

void CMUSplitWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_bTracking && nChar == VK_ESCAPE) {
        StopTracking(FALSE);
        return;
    }
    CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CMUSplitWnd::OnCancelMode()
{
    StopTracking(FALSE);
    Default();
}

void CMUSplitWnd::OnCaptureChanged(CWnd* pWnd)
{
    if (pWnd != this)
        StopTracking(FALSE);
}

void CMUSplitWnd::StopTracking(BOOL bAccept)
{
    if (!m_bTracking)
        return;
    // Cleared first: giving up the capture below comes back here.
    m_bTracking = FALSE;
    OnInvertTracker(TrackerAt(m_nTrackPos));
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    if (m_hWndFocusBefore != nullptr && ::IsWindow(m_hWndFocusBefore) && ::GetFocus() == m_hWnd)
        ::SetFocus(m_hWndFocusBefore);
    m_hWndFocusBefore = nullptr;
    if (!bAccept || m_nTrackPos == m_bar.nPos)
        return;
    m_area.MoveBar(m_bar, m_nTrackPos);
    m_areaBase = m_area;
    MovePanes();
    OnLayoutChanged(MUUI_LAYOUT_EDGE_MOVED);
}

BOOL CMUSplitWnd::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CMUSplitWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
    for (int i = 0; i < GetPaneCount(); ++i)
        OnDrawPaneBorder(&dc, m_pPanes[i], m_area.GetPaneRect(i));
}

void CMUSplitWnd::DestroyPanes()
{
    for (CWnd*& pPane : m_pPanes) {
        if (pPane != nullptr && pPane->m_hWnd != nullptr)
            pPane->DestroyWindow();
        pPane = nullptr;
    }
}

void CMUSplitWnd::OnDestroy()
{
    StopTracking(FALSE);
    DestroyPanes();
    CWnd::OnDestroy();
}
