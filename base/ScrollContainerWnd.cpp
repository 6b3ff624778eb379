/*
 * Hosts a flat scroll bar as a child and turns its scroll messages into a position.
 * SetScrollParams keeps copies of the maximum and the page, which OnHScroll needs for its limits,
 * so it has to be called before scrolling makes sense. Each scroll message ends with a repaint of
 * the parent.
 */
#include "base/ScrollContainerWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/ScrollParams.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CScrollContainerWnd, CWnd)

BEGIN_MESSAGE_MAP(CScrollContainerWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_HSCROLL()
END_MESSAGE_MAP()

namespace {

const DWORD kBarStyle = WS_CHILD | WS_VISIBLE | 0x300;
const int kBackColor = 20;
// The scroll codes this window takes as one step each way.
const UINT kStepLeft = 6;
const UINT kStepRight = 7;

} // namespace

BOOL CScrollContainerWnd::Create(CWnd* pParent, const RECT& rect, UINT nID)
{
    return CWnd::Create(NULL, NULL, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rect, pParent, nID);
}

int CScrollContainerWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The bar takes its style from the colour set, so without one the window is not created.
    CColorSet* pColors = GetColorSetOf(this);
    if (pColors == NULL)
        return -1;
    // The bar starts empty; OnSize stretches it over the client.
    if (!m_scrollBar.Create(NULL, NULL, kBarStyle, CRect(0, 0, 0, 0), this, SCROLLCONTAINER_BAR_ID, 1,
            pColors->GetStyle()))
        return -1;
    return 0;
}

void CScrollContainerWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // A size message may find no bar window yet.
    if (m_scrollBar.GetSafeHwnd() != NULL)
        m_scrollBar.MoveWindow(0, 0, cx, cy);
}

void CScrollContainerWnd::OnPaint()
{
    CPaintDC dc(this);
    CColorSet* pColors = GetColorSetOf(this);
    if (pColors == NULL)
        return;
    CRect rcClip;
    ::GetClipBox(dc.m_hDC, &rcClip);
    dc.FillSolidRect(rcClip, pColors->GetColor(kBackColor));
}

void CScrollContainerWnd::SetScrollParams(int nMin, int nMax, int nPos, int nPage)
{
    // The mask tells which arguments count, so a -1 never reaches the stored maximum or page.
    // m_nPos is not touched: GetPosition still gives the last scroll's result, while GetScrollPos
    // asks the bar.
    SCROLLINFO info = ScrollParamsInfo(nMin, nMax, nPos, nPage);
    if (info.fMask & SIF_RANGE)
        m_nMax = nMax;
    if (info.fMask & SIF_PAGE)
        m_nPage = nPage;
    if (m_scrollBar.GetSafeHwnd() != NULL)
        m_scrollBar.ShowWindow(SW_SHOW);
    m_scrollBar.SetScrollInfo(&info, TRUE);
}

void CScrollContainerWnd::HideScrollBar()
{
    if (m_scrollBar.GetSafeHwnd() != NULL)
        m_scrollBar.ShowWindow(SW_HIDE);
}

void CScrollContainerWnd::PrintScrollBar(CDC* pDC)
{
    m_scrollBar.Printing(pDC);
}

// A result below 0 stores 0 and leaves the bar, one beyond the maximum is
// dropped; the next position set on the bar puts its thumb right.
void CScrollContainerWnd::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    const int nCur = m_scrollBar.GetScrollPos();
    int nNew = nCur;
    switch (nSBCode) {
    case SB_PAGELEFT:
        nNew = std::max(0, nCur - m_nPage);
        break;
    case SB_PAGERIGHT:
        // The last position is maximum - page + 1. With maximum 99 and page 10 that is 90: from 75
        // a page leads to 85, and from 85 it stops at 90.
        nNew = nCur + 2 * m_nPage - 1 < m_nMax ? nCur + m_nPage : m_nMax - m_nPage + 1;
        break;
    case SB_THUMBPOSITION:
        nNew = static_cast<int>(nPos);
        break;
    case kStepLeft:
        nNew = nCur - 1;
        break;
    case kStepRight:
        // The same limit holds for single steps: 88 moves to 89, and 90 stays.
        nNew = nCur + m_nPage < m_nMax ? nCur + 1 : m_nMax - m_nPage + 1;
        break;
    // Other codes, such as SB_THUMBTRACK while dragging, keep the bar's position but still store
    // it and repaint.
    default:
        break;
    }
    // A page larger than the whole range lands here too: maximum 5 and page 10 give -4.
    if (nNew < 0) {
        m_nPos = 0;
    } else if (nNew <= m_nMax) {
        m_nPos = nNew;
        m_scrollBar.SetScrollPos(nNew, TRUE);
    }
    if (CWnd* pParent = GetParent())
        pParent->Invalidate(TRUE);
}
