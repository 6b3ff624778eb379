/*
 * Lends the shared HTML view to whichever information pane is on show and relays that pane's
 * events to it. Showing a pane reparents the view, sets its page number and reloads it; hiding
 * clears the page data and puts the control's focus flag back. Most relays do nothing until a view
 * with a window has been set.
 */
#include "panes/tick/TickHtmlSinkBaseWnd.h"

#include "outside/muUI/MUHtmlCtrl.h"
#include "panes/tick/TickHtmlSink.h"
#include "panes/tick/TickPaneWnd.h"
#include "quotedata/StockMgr.h"

IMPLEMENT_DYNCREATE(CTickHtmlSinkBaseWnd, CTickChildWnd)

BEGIN_MESSAGE_MAP(CTickHtmlSinkBaseWnd, CTickChildWnd)
    ON_WM_SIZE()
    ON_WM_VSCROLL()
    ON_WM_KEYDOWN()
    ON_MESSAGE(WM_MUHTML_USER_ACTION, OnCtrlNotify)
END_MESSAGE_MAP()

BOOL CTickHtmlSinkBaseWnd::HasSinkWindow() const
{
    return m_pSink != NULL && m_pSink->GetSafeHwnd() != NULL;
}

void CTickHtmlSinkBaseWnd::SetHtmlSink(CTickHtmlSink* pSink)
{
    // The view is borrowed; this class does not delete it.
    m_pSink = pSink;
    if (m_pSink != NULL)
        m_pSink->UpdateStyleName();
}

void CTickHtmlSinkBaseWnd::OnSymbolChange()
{
    // Sent with no symbol, so the view reads it from the pane above. The call returns after the
    // reload has been handled.
    if (HasSinkWindow())
        m_pSink->SendMessage(WM_TICKHTML_RELOAD, 0, 0);
}

void CTickHtmlSinkBaseWnd::OnZNDataNotify(int nKind, void* pData, BOOL)
{
    if (HasSinkWindow())
        m_pSink->SendMessage(WM_ZUL_QUOTEDATA, static_cast<WPARAM>(nKind), reinterpret_cast<LPARAM>(pData));
}

void CTickHtmlSinkBaseWnd::OnChangeFontSize()
{
    if (HasSinkWindow())
        m_pSink->ApplyModeFonts();
}

void CTickHtmlSinkBaseWnd::OnColorSetChange()
{
    if (HasSinkWindow())
        m_pSink->PostMessage(WM_TICKHTML_COLORSET, 0, 0);
}

void CTickHtmlSinkBaseWnd::OnRefresh()
{
    if (HasSinkWindow())
        m_pSink->PostMessage(WM_TICKHTML_REFRESH, 0, 0);
}

void CTickHtmlSinkBaseWnd::Print(CDC* pDC, int nScale)
{
    if (HasSinkWindow())
        m_pSink->PrintPage(pDC, nScale);
}

void CTickHtmlSinkBaseWnd::OnWindowStatus(BOOL bShown)
{
    if (m_pSink == NULL)
        return;
    if (!bShown) {
        m_pSink->RemoveAllHtmlData();
        m_pSink->SetNoFocus(m_bSavedNoFocus);
        return;
    }
    // The order matters: the view finds its pane, symbol and colours through its parent, and the
    // reload at the end puts the page number into the address.
    m_pSink->SetParent(this);
    if (CMUHtmlCtrl* pHtml = m_pSink->GetHtmlCtrl())
        m_bSavedNoFocus = pHtml->GetNoFocus();
    m_pSink->SetPageType(m_nPageType);
    OnSymbolChange();
}

void CTickHtmlSinkBaseWnd::OnSize(UINT nType, int cx, int cy)
{
    CTickChildWnd::OnSize(nType, cx, cy);
    // A minimized or empty size is not passed on, so the view keeps its last real size.
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0 || m_pSink == NULL)
        return;
    m_pSink->MoveWindow(0, 0, cx, cy, TRUE);
}

void CTickHtmlSinkBaseWnd::OnVScroll(UINT nSBCode, UINT, CScrollBar*)
{
    if (m_pSink != NULL)
        m_pSink->SendMessage(WM_VSCROLL, nSBCode, 0);
}

void CTickHtmlSinkBaseWnd::OnKeyDown(UINT nChar, UINT, UINT)
{
    CMUHtmlCtrl* pHtml = HasSinkWindow() ? m_pSink->GetHtmlCtrl() : NULL;
    if (pHtml == NULL || pHtml->GetSafeHwnd() == NULL)
        return;
    // Lifts the no-focus state before the key arrives; hiding the pane restores the saved value.
    if (m_bSavedNoFocus)
        pHtml->SetNoFocus(FALSE);
    pHtml->PostMessage(WM_KEYDOWN, nChar, 0);
}

LRESULT CTickHtmlSinkBaseWnd::OnCtrlNotify(WPARAM, LPARAM)
{
    ActivateTickPaneOf(this);
    return 1;
}

void ActivateTickPaneOf(CWnd* pWnd)
{
    auto* pChild = dynamic_cast<CTickChildWnd*>(pWnd);
    CWnd* pOwner = pChild != NULL ? pChild->GetOwnerWnd() : NULL;
    // The owner is the tick pane, or a sub-window nested in one.
    auto* pPane = dynamic_cast<CTickPaneWnd*>(pOwner);
    // A nested sub-window does not cast to the pane itself, so it is asked for the pane it sits
    // in.
    if (auto* pOwnerChild = dynamic_cast<CTickChildWnd*>(pOwner))
        pPane = pOwnerChild->GetTickPaneOf(NULL);
    if (pPane != NULL)
        pPane->ActivatePaneFrame();
}

BOOL CanCreateHtmlPanes()
{
    return TRUE;
}
