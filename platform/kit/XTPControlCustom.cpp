/*
 * Reserves room in a bar for an existing window and places that window over the control when told
 * that the bar's window has changed.
 */
#include "platform/kit/XTPControlCustom.h"

#include "platform/kit/XTPCommandBar.h"
#include "platform/mfc/Wnd.h"

IMPLEMENT_DYNCREATE(CXTPControlCustom, CXTPControl)

CXTPControlCustom::CXTPControlCustom() : m_pWnd(nullptr), m_szControl(0, 0)
{
    m_controlType = xtpControlCustom;
}

void CXTPControlCustom::SetControl(CWnd* pWnd)
{
    m_pWnd = pWnd;
    // The window's own size is used only while none is set, so an earlier SetSize wins.
    if (m_pWnd != nullptr && m_pWnd->m_hWnd != nullptr && m_szControl == CSize(0, 0)) {
        CRect rc;
        m_pWnd->GetWindowRect(&rc);
        m_szControl = rc.Size();
    }
    DelayLayoutParent();
}

CSize CXTPControlCustom::GetSize(CDC* pDC)
{
    (void)pDC;
    // One pixel of margin on each side, matching the offset in OnBarWindowChanged: a 100 by 20
    // window takes 102 by 22.
    return CSize(m_szControl.cx + 2, m_szControl.cy + 2);
}

void CXTPControlCustom::Draw(CDC* pDC)
{
    (void)pDC;
}

void CXTPControlCustom::OnBarWindowChanged()
{
    if (m_pWnd == nullptr || m_pWnd->m_hWnd == nullptr || m_pParent == nullptr || m_pParent->m_hWnd == nullptr)
        return;
    if (::GetParent(m_pWnd->m_hWnd) != m_pParent->m_hWnd)
        m_pWnd->SetParent(m_pParent);
    CRect rc = GetRect();
    m_pWnd->SetWindowPos(nullptr, rc.left + 1, rc.top + 1, m_szControl.cx, m_szControl.cy,
        SWP_NOZORDER | SWP_NOACTIVATE | (IsVisible() ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

BOOL CXTPControlCustom::SetHideFlags(DWORD dwHideFlags)
{
    BOOL bChanged = CXTPControl::SetHideFlags(dwHideFlags);
    // Hiding takes effect at once; showing the window again is left to OnBarWindowChanged.
    if (bChanged && m_pWnd != nullptr && m_pWnd->m_hWnd != nullptr && dwHideFlags != 0)
        m_pWnd->ShowWindow(SW_HIDE);
    return bChanged;
}
