/*
 * Runs a popup bar from opening to closing. Both Popup overloads first let the site fill in the
 * commands, then measure, place the window on the monitor, show it without activation and start
 * tracking. Ending the tracking destroys the window and clears the opener's open state. The popup
 * knows its opening control, and through that control's bar it finds the site and passes on keys
 * it doesn't use itself.
 */
#include "platform/kit/XTPPopupBar.h"

#include "platform/kit/XTPCommandBars.h"
#include "platform/kit/XTPControlPopup.h"
#include "platform/kit/XTPControls.h"
#include "platform/mfc/Menu.h"
#include "platform/mfc/WndClass.h"
#include "platform/user/Cursor.h"
#include "platform/user/Menu.h"
#include "platform/user/Monitor.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CXTPPopupBar, CXTPCommandBar)

CXTPPopupBar::CXTPPopupBar() : m_pControlPopup(nullptr), m_hwndOwner(nullptr), m_nTrackFlags(0), m_nRefs(1)
{
    m_barType = xtpBarTypePopup;
    m_barPosition = xtpBarPopup;
    m_bCloseable = FALSE;
}

CXTPPopupBar::~CXTPPopupBar() = default;

// The new popup starts with one reference, which the caller gives up through InternalRelease.
CXTPPopupBar* CXTPPopupBar::CreatePopupBar(CXTPCommandBars* pCommandBars)
{
    auto* pPopupBar = new CXTPPopupBar;
    pPopupBar->SetCommandBars(pCommandBars);
    return pPopupBar;
}

void CXTPPopupBar::InternalRelease()
{
    if (--m_nRefs > 0)
        return;
    // The window goes while the object is still whole, so its last messages can reach this class's
    // handlers.
    if (m_hWnd != nullptr)
        DestroyWindow();
    delete this;
}

// NULL keeps the present controls; a menu replaces them all.
BOOL CXTPPopupBar::LoadMenu(CMenu* pMenu)
{
    if (pMenu == nullptr)
        return FALSE;
    m_pControls->RemoveAll();
    return m_pControls->LoadMenu(pMenu);
}

// An explicit owner window wins. Otherwise a submenu asks the bar that opened it, which may ask
// its own opener in turn, up to the top of the chain.
CWnd* CXTPPopupBar::GetSite() const
{
    if (m_hwndOwner != nullptr)
        return CWnd::FromHandle(m_hwndOwner);
    if (m_pControlPopup != nullptr && m_pControlPopup->GetParent() != nullptr)
        return m_pControlPopup->GetParent()->GetSite();
    return CXTPCommandBar::GetSite();
}

void CXTPPopupBar::OnInitPopup()
{
    if ((m_nTrackFlags & TPM_NONOTIFY) != 0)
        return;
    CWnd* pSite = GetSite();
    if (pSite == nullptr || pSite->m_hWnd == nullptr)
        return;
    // SendMessage returns only after the site has handled it, so controls added or changed there
    // are in place before the caller measures the popup.
    pSite->SendMessage(WM_XTP_INITCOMMANDSPOPUP, 0, reinterpret_cast<LPARAM>(this));
    UpdateCommandState();
}

BOOL CXTPPopupBar::Popup(CXTPControl* pControl)
{
    CXTPCommandBar* pParent = pControl != nullptr ? pControl->GetParent() : nullptr;
    if (pParent == nullptr || pParent->m_hWnd == nullptr)
        return FALSE;
    m_pControlPopup = pControl;
    // With no owner window of its own, the popup finds its site through the opening control.
    m_hwndOwner = nullptr;
    // A submenu inherits only the silence flag; the alignment flags apply to the first popup
    // alone.
    if (auto* pParentPopup = DYNAMIC_DOWNCAST(CXTPPopupBar, pParent))
        m_nTrackFlags = pParentPopup->GetTrackFlags() & TPM_NONOTIFY;
    else
        m_nTrackFlags = 0;
    if (m_pCommandBars == nullptr)
        m_pCommandBars = pParent->GetCommandBars();
    OnInitPopup();
    CRect rcControl = pControl->GetRect();
    pParent->ClientToScreen(&rcControl);
    CSize size = MeasureOrLayout(FALSE, TRUE);
    // From a vertical bar, such as a popup, the new one opens to the right; from a horizontal bar
    // it opens below.
    BOOL bBeside = !pParent->IsHorizontal();
    CPoint pt = bBeside ? CPoint(rcControl.right, rcControl.top) : CPoint(rcControl.left, rcControl.bottom);
    if (!CreatePopupWindow(CalcPopupRect(pt, size, &rcControl, bBeside)))
        return FALSE;
    SetTrackingMode(TRUE, FALSE, pParent->IsKeyboardSelection());
    return TRUE;
}

// Opens at a screen point with no opening control. The tracking flags and owner window already set
// in the object are used as they stand.
BOOL CXTPPopupBar::Popup(int x, int y, LPCRECT rcExclude)
{
    m_pControlPopup = nullptr;
    OnInitPopup();
    CSize size = MeasureOrLayout(FALSE, TRUE);
    if (!CreatePopupWindow(CalcPopupRect(CPoint(x, y), size, rcExclude, FALSE)))
        return FALSE;
    SetTrackingMode(TRUE, FALSE, FALSE);
    return TRUE;
}

// Aligns the popup to the point, then fits it into the work area of the nearest monitor. With 200
// pixels of width at x 1800 and a work area ending at 1920, it moves left to 1720; beside a
// control whose left is 1600 it flips to 1400.
CRect CXTPPopupBar::CalcPopupRect(CPoint pt, CSize sz, LPCRECT rcExclude, BOOL bBeside) const
{
    CRect rc(pt, sz);
    if ((m_nTrackFlags & TPM_RIGHTALIGN) != 0)
        rc.OffsetRect(-sz.cx, 0);
    else if ((m_nTrackFlags & TPM_CENTERALIGN) != 0)
        rc.OffsetRect(-sz.cx / 2, 0);
    if ((m_nTrackFlags & TPM_BOTTOMALIGN) != 0)
        rc.OffsetRect(0, -sz.cy);
    else if ((m_nTrackFlags & TPM_VCENTERALIGN) != 0)
        rc.OffsetRect(0, -sz.cy / 2);
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    if (!::GetMonitorInfo(::MonitorFromPoint(pt, MONITOR_DEFAULTTONEAREST), &info))
        return rc;
    CRect rcWork(info.rcWork);
    // Off the far edges the popup turns to the other side of what opened it.
    if (rc.right > rcWork.right) {
        int nLeft = bBeside && rcExclude != nullptr ? rcExclude->left - sz.cx : rcWork.right - sz.cx;
        rc.OffsetRect(nLeft - rc.left, 0);
    }
    if (rc.bottom > rcWork.bottom) {
        int nTop = !bBeside && rcExclude != nullptr ? rcExclude->top - sz.cy : rcWork.bottom - sz.cy;
        rc.OffsetRect(0, nTop - rc.top);
    }
    // The left and top edges are corrected last, so a popup larger than the work area keeps its
    // upper left corner visible.
    rc.OffsetRect(std::max(0, static_cast<int>(rcWork.left - rc.left)), std::max(0, static_cast<int>(rcWork.top - rc.top)));
    return rc;
}

BOOL CXTPPopupBar::CreatePopupWindow(CRect rc)
{
    // An existing window is moved, resized and repainted instead of being created again.
    if (m_hWnd != nullptr) {
        ::SetWindowPos(m_hWnd, HWND_TOPMOST, rc.left, rc.top, rc.Width(), rc.Height(), SWP_NOACTIVATE | SWP_SHOWWINDOW);
        Invalidate(FALSE);
        return TRUE;
    }
    CWnd* pSite = GetSite();
    HWND hwndOwner = pSite != nullptr ? pSite->m_hWnd : nullptr;
    LPCTSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS | CS_SAVEBITS, ::LoadCursor(nullptr, IDC_ARROW), nullptr);
    if (!CWnd::CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, lpszClass, m_strTitle, WS_POPUP | WS_CLIPCHILDREN, rc.left,
            rc.top, rc.Width(), rc.Height(), hwndOwner, nullptr))
        return FALSE;
    // Showing without activation leaves the keyboard focus with the window that had it.
    ShowWindow(SW_SHOWNOACTIVATE);
    return TRUE;
}

BOOL CXTPPopupBar::SetTrackingMode(int bMode, BOOL bSelectFirst, BOOL bKeyboard)
{
    // A call that wouldn't change the mode ends here, so closing twice does no further work.
    if ((bMode != FALSE) == m_bTracking)
        return TRUE;
    CXTPCommandBar::SetTrackingMode(bMode, bSelectFirst, bKeyboard);
    if (bMode)
        return TRUE;
    if (m_hWnd != nullptr)
        DestroyWindow();
    CXTPCommandBar* pParent = m_pControlPopup != nullptr ? m_pControlPopup->GetParent() : nullptr;
    // The parent may already have opened another control's popup; then its state is left alone.
    if (pParent != nullptr && pParent->GetPopupedControl() == m_pControlPopup)
        pParent->SetPopuped(-1);
    return TRUE;
}

BOOL CXTPPopupBar::ProcessSpecialKey(XTPSpecialKey key)
{
    CXTPCommandBar* pParent = m_pControlPopup != nullptr ? m_pControlPopup->GetParent() : nullptr;
    switch (key) {
    case xtpKeyNext:
    case xtpKeyPrev:
        // An open submenu is closed before the selection moves away from its entry.
        SetPopuped(-1);
        SetSelected(NextSelectable(m_nSelected, key == xtpKeyNext ? 1 : -1), TRUE);
        return TRUE;
    case xtpKeyPopup: {
        auto* pPopup = DYNAMIC_DOWNCAST(CXTPControlPopup, GetSelected());
        // Only a plain popup entry opens with this key; split buttons and other popup types don't.
        if (pPopup != nullptr && pPopup->GetType() == xtpControlPopup)
            return CXTPCommandBar::ProcessSpecialKey(xtpKeyPopup);
        // Beside a menu bar, Right goes on to its next menu.
        if (pParent != nullptr && pParent->IsHorizontal())
            return pParent->ProcessSpecialKey(xtpKeyNext);
        // In a submenu opened from a vertical bar the key is used up without effect.
        return TRUE;
    }
    case xtpKeyBack:
        // Under a horizontal bar the key moves to the previous menu; under a vertical one it
        // closes just this level.
        if (pParent != nullptr && pParent->IsHorizontal())
            return pParent->ProcessSpecialKey(xtpKeyPrev);
        if (pParent != nullptr)
            pParent->SetPopuped(-1);
        return TRUE;
    case xtpKeyEscape:
        // One level: the bar that opened this one keeps its keyboard mode.
        if (pParent != nullptr)
            pParent->SetPopuped(-1);
        else
            SetTrackingMode(FALSE);
        return TRUE;
    default:
        return CXTPCommandBar::ProcessSpecialKey(key);
    }
}
