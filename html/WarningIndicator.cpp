/*
 * Drives a warning square from a set of raised types and one state value. OnWarning adds or
 * removes types and starts the blink timer, OnTimer steps the state until the count runs out, and
 * the mouse handlers swap Lit and Hovered. OnPaint draws from the state alone, so the timer and
 * mouse handlers invalidate after changing it. Hide resets the set, state and count together.
 */
#include "html/WarningIndicator.h"

#include "base/SysParam.h"
#include "base/FrameServices.h"

namespace {
const UINT_PTR kBlinkTimer = 1000;
const UINT kBlinkMs = 500;
const int kBlinkPhases = 10;
const DWORD kHoverMs = 10;
const int kMarkHeight = 24;
const char kMarkFace[] = "微軟正黑體";
const char kMark[] = "！";
} // namespace

BEGIN_MESSAGE_MAP(CWarningIndicator, CStatic)
    ON_WM_PAINT()
    ON_WM_TIMER()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_MOUSEHOVER, OnMouseHover)
    ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
END_MESSAGE_MAP()

CWarningIndicator::CWarningIndicator() : m_pControl(NULL), m_nState(Hidden), m_nBlinkCount(0) {}

void CWarningIndicator::SetCommandBarControl(CXTPControl* pControl)
{
    if (pControl != NULL)
        m_pControl = pControl;
}

void CWarningIndicator::OnWarning(int nType, BOOL bOn)
{
    if (bOn) {
        CSysParam* pParams = GetSysParam();
        // With the parameter off a raise is dropped whole, not even stored; clears are still
        // handled.
        if (pParams == NULL || !pParams->GetMiniWarningMsg())
            return;
        m_types.insert(nType);
        // Each raise, even of a type already in the set, restarts the full count.
        m_nBlinkCount = kBlinkPhases;
        m_nState = Lit;
        if (GetSafeHwnd() == NULL)
            return;
        SetTimer(kBlinkTimer, kBlinkMs, NULL);
        ShowWindow(SW_SHOWNA);
        if (m_pControl != NULL)
            m_pControl->SetVisible(TRUE);
        Invalidate();
        return;
    }
    // Only a clear that empties the set hides the mark; clearing a type not in the set changes
    // nothing.
    if (m_types.erase(nType) == 0 || !m_types.empty())
        return;
    Hide();
    if (GetSafeHwnd() != NULL)
        Invalidate();
}

void CWarningIndicator::Hide()
{
    if (GetSafeHwnd() != NULL) {
        KillTimer(kBlinkTimer);
        ShowWindow(SW_HIDE);
    }
    m_nState = Hidden;
    if (m_pControl != NULL)
        m_pControl->SetVisible(FALSE);
    m_types.clear();
    m_nBlinkCount = 0;
}

void CWarningIndicator::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kBlinkTimer) {
        CStatic::OnTimer(nIDEvent);
        return;
    }
    // The first tick goes from Lit to BlinkA without using up a phase; the ten later ticks
    // alternate BlinkB and BlinkA and count 10 down to 0. That makes eleven ticks of 500 ms, about
    // 5.5 seconds, before the mark settles on Lit.
    if (m_nState == Lit) {
        m_nState = BlinkA;
    } else {
        m_nState = m_nState == BlinkA ? BlinkB : BlinkA;
        --m_nBlinkCount;
    }
    Invalidate();
    if (m_nBlinkCount <= 0) {
        KillTimer(kBlinkTimer);
        m_nState = Lit;
    }
}

void CWarningIndicator::OnMouseMove(UINT nFlags, CPoint point)
{
    CStatic::OnMouseMove(nFlags, point);
    // Windows drops a tracking request once it has reported, so each move arms hover and leave
    // again.
    TRACKMOUSEEVENT track = {};
    track.cbSize = sizeof(track);
    track.dwFlags = TME_HOVER | TME_LEAVE;
    track.hwndTrack = m_hWnd;
    track.dwHoverTime = kHoverMs;
    ::TrackMouseEvent(&track);
}

LRESULT CWarningIndicator::OnMouseHover(WPARAM, LPARAM)
{
    // Hover is ignored in the blink states, so it cannot break their sequence.
    if (m_nState == Lit)
        m_nState = Hovered;
    Invalidate();
    return 0;
}

LRESULT CWarningIndicator::OnMouseLeave(WPARAM, LPARAM)
{
    if (m_nState == Hovered)
        m_nState = Lit;
    Invalidate();
    return 0;
}

void CWarningIndicator::OnLButtonDown(UINT nFlags, CPoint point)
{
    CStatic::OnLButtonDown(nFlags, point);
    if (m_nState == Hidden)
        return;
    if (CWnd* pFrames = GetFrameMgrWnd())
        pFrames->SendMessage(WM_COMMAND, ID_ZUL_COMMLOG0, 0);
}

COLORREF CWarningIndicator::GetBackColor(int nState)
{
    switch (nState) {
    case BlinkA:
        return RGB(22, 161, 155);
    case BlinkB:
    case Lit:
        return RGB(212, 20, 20);
    case Hovered:
        return RGB(255, 202, 19);
    default:
        return RGB(215, 215, 229);
    }
}

void CWarningIndicator::OnPaint()
{
    // Constructed before the early returns because CPaintDC validates the update region; otherwise
    // WM_PAINT would keep coming.
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    if (rc.IsRectEmpty())
        return;
    dc.FillSolidRect(rc, GetBackColor(m_nState));
    if (m_nState < BlinkA || m_nState > Lit)
        return;
    CFont font;
    if (!font.CreateFont(kMarkHeight, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, 0, OUT_DEFAULT_PRECIS,
            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, kMarkFace))
        return;
    CFont* pOld = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(m_nState == Hovered ? RGB(164, 113, 13) : RGB(255, 255, 255));
    dc.DrawText(kMark, -1, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    dc.SelectObject(pOld);
}
