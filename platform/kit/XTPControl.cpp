/*
 * Holds the state of one bar item and turns clicks and keys into its command. Setters store a
 * value only when it differs, then ask the bar for a new layout if the size may change, or for a
 * repaint if only the look does. Clicks, releases and Enter meet in OnExecute, which runs the
 * command at once or, inside a running menu loop, hands the control to the tracker. Selection and
 * popup state are read from the parent bar, and a control without a bar skips those requests.
 */
#include "platform/kit/XTPControl.h"

#include "platform/kit/XTPCommandBar.h"
#include "platform/kit/XTPCommandBars.h"
#include "platform/kit/XTPCommandBarsTracker.h"
#include "platform/kit/XTPControls.h"
#include "platform/kit/XTPPaintManager.h"
#include "platform/mfc/Wnd.h"
#include "platform/user/Input.h"

#include <cctype>
#include <cstring>

IMPLEMENT_DYNCREATE(CXTPControl, CCmdTarget)

CXTPControl::CXTPControl()
    : m_nId(0), m_nIconId(0), m_controlType(xtpControlButton), m_buttonStyle(xtpButtonAutomatic), m_dwFlags(0),
      m_dwHideFlags(0), m_bBeginGroup(FALSE), m_bEnabled(TRUE), m_bChecked(FALSE), m_bPressed(FALSE),
      m_bTemporary(FALSE), m_bWrap(FALSE), m_dwTag(0), m_pParent(nullptr), m_pControls(nullptr)
{
}

CXTPControl::~CXTPControl() = default;

void CXTPControl::SetType(XTPControlType type)
{
    (void)type;
}

void CXTPControl::SetCaption(LPCTSTR lpszCaption)
{
    // A null caption counts as an empty one, so clearing an already empty caption causes no
    // layout.
    CString strCaption = lpszCaption != nullptr ? lpszCaption : "";
    if (strCaption == m_strCaption)
        return;
    m_strCaption = strCaption;
    DelayLayoutParent();
}

char CXTPControl::GetMnemonic() const
{
    const char* s = m_strCaption.GetString();
    // A doubled ampersand is a literal one and is stepped over as a pair: "Save && E&xit" skips
    // the first two and yields 'X'. A lone ampersand at the end stops the scan, so p + 2 never
    // passes the terminator.
    for (const char* p = std::strchr(s, '&'); p != nullptr && p[1] != '\0'; p = std::strchr(p + 2, '&'))
        if (p[1] != '&')
            return static_cast<char>(std::toupper(static_cast<unsigned char>(p[1])));
    return 0;
}

void CXTPControl::SetStyle(XTPButtonStyle style)
{
    if (m_buttonStyle == style)
        return;
    m_buttonStyle = style;
    DelayLayoutParent();
}

BOOL CXTPControl::SetHideFlags(DWORD dwHideFlags)
{
    if (m_dwHideFlags == dwHideFlags)
        return FALSE;
    m_dwHideFlags = dwHideFlags;
    DelayLayoutParent();
    return TRUE;
}

BOOL CXTPControl::SetHideFlag(DWORD dwFlag, BOOL bSet)
{
    // Other reasons for hiding survive: with flags 5, clearing 4 leaves 1, and the control stays
    // hidden until the value is 0.
    return SetHideFlags(bSet ? (m_dwHideFlags | dwFlag) : (m_dwHideFlags & ~dwFlag));
}

void CXTPControl::SetBeginGroup(BOOL bBeginGroup)
{
    if (m_bBeginGroup == bBeginGroup)
        return;
    m_bBeginGroup = bBeginGroup;
    DelayLayoutParent();
}

void CXTPControl::SetEnabled(BOOL bEnabled)
{
    if (m_bEnabled == bEnabled)
        return;
    m_bEnabled = bEnabled;
    RedrawParent();
}

void CXTPControl::SetChecked(BOOL bChecked)
{
    if (m_bChecked == bChecked)
        return;
    m_bChecked = bChecked;
    RedrawParent();
}

CXTPCommandBars* CXTPControl::GetCommandBars() const
{
    return m_pParent != nullptr ? m_pParent->GetCommandBars() : nullptr;
}

CXTPPaintManager* CXTPControl::GetPaintManager() const
{
    // A control on no bar still needs a manager for GetSize and Draw, hence the fallback.
    return m_pParent != nullptr ? m_pParent->GetPaintManager() : XTPPaintManager();
}

int CXTPControl::GetIndex() const
{
    return m_pControls != nullptr ? m_pControls->IndexOf(this) : -1;
}

void CXTPControl::SetRect(CRect rcControl)
{
    m_rcControl = rcControl;
}

BOOL CXTPControl::GetSelected() const
{
    return m_pParent != nullptr && m_pParent->GetSelected() == this;
}

BOOL CXTPControl::GetPopuped() const
{
    return m_pParent != nullptr && m_pParent->GetPopupedControl() == this;
}

CSize CXTPControl::GetSize(CDC* pDC)
{
    // Measuring and painting share DrawControl; FALSE asks for the size alone, so both follow the
    // same rules.
    return GetPaintManager()->DrawControl(pDC, this, FALSE);
}

void CXTPControl::Draw(CDC* pDC)
{
    GetPaintManager()->DrawControl(pDC, this, TRUE);
}

void CXTPControl::OnCalcDynamicSize(DWORD dwMode)
{
    (void)dwMode;
}

void CXTPControl::OnExecute()
{
    // Clicks, releases and Enter all pass here, so this one test stops a disabled control on each
    // of those paths.
    if (!m_bEnabled)
        return;
    CXTPCommandBarsTracker* pTracker = CXTPCommandBarsTracker::Get();
    if (m_pParent != nullptr && pTracker->Contains(m_pParent)) {
        // Inside a menu the command runs once the popups and their loop are gone.
        if (pTracker->IsRunning()) {
            // Choose records this control and ends the loop. Nothing is executed here: Run returns
            // the control to its caller after closing the bars.
            pTracker->Choose(this);
            return;
        }
        // A list dropped from the keyboard tracks its bar with no loop: it
        // closes, and the command runs now.
        pTracker->CancelAll();
    }
    CXTPCommandBars::ExecuteControl(this, m_pParent != nullptr ? m_pParent->GetSite() : nullptr);
}

// A mouse press only presses the control: the release over it runs it.
void CXTPControl::OnClick(BOOL bKeyboard, CPoint pt)
{
    (void)pt;
    if (bKeyboard)
        OnExecute();
}

void CXTPControl::OnLButtonUp(CPoint point)
{
    // PtInRect leaves out the right and bottom edges. A release elsewhere drops the command, so a
    // press can be abandoned by dragging off.
    if (m_rcControl.PtInRect(point))
        OnExecute();
}

void CXTPControl::OnMouseMove(CPoint point)
{
    (void)point;
}

int CXTPControl::OnHookKeyDown(UINT nChar, LPARAM lParam)
{
    (void)nChar;
    (void)lParam;
    // Answering 0 lets PreTranslateEditKey go on to its own handling of Enter and Escape.
    return 0;
}

BOOL CXTPControl::PreTranslateEditKey(const MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN && pMsg->message != WM_SYSKEYDOWN)
        return FALSE;
    auto nChar = static_cast<UINT>(pMsg->wParam);
    // The hook comes before the Enter and Escape handling, so a derived control can claim those
    // keys for itself.
    int nResult = OnHookKeyDown(nChar, pMsg->lParam);
    if (nResult == 1)
        return TRUE;
    if (nResult == 2) {
        // The key goes on to whoever has the focus now; the bar leaves keyboard mode.
        if (m_pParent != nullptr && m_pParent->IsTrackingMode())
            m_pParent->SetTrackingMode(FALSE);
        return FALSE;
    }
    if (nChar == VK_RETURN) {
        // The command may take the bar and this control away: nothing after it.
        OnExecute();
        return TRUE;
    }
    if (nChar != VK_ESCAPE)
        return FALSE;
    // Escape restores the text before the focus moves to the site and keyboard mode ends. Without
    // a bar there is neither site nor mode, so the key is spent at once.
    OnEditCancel();
    CXTPCommandBar* pParent = m_pParent;
    if (pParent == nullptr)
        return TRUE;
    if (CWnd* pSite = pParent->GetSite(); pSite != nullptr && pSite->m_hWnd != nullptr)
        pSite->SetFocus();
    if (pParent->IsTrackingMode())
        pParent->SetTrackingMode(FALSE);
    pParent->UpdateCommandState();
    pParent->Redraw();
    return TRUE;
}

void CXTPControl::OnSetFocus(HWND hwndOld)
{
    (void)hwndOld;
    RedrawParent();
}

void CXTPControl::OnKillFocus(HWND hwndNew)
{
    (void)hwndNew;
    RedrawParent();
}

void CXTPControl::OnSetSelected(int bSelected)
{
    (void)bSelected;
    RedrawParent();
}

CXTPControl* CXTPControl::Clone(BOOL bRecursive)
{
    // The runtime class makes an object of the control's actual class, and the virtual Copy then
    // fills it. A derived class therefore needs its own DYNCREATE macros, and null comes back when
    // creation fails.
    auto* pControl = static_cast<CXTPControl*>(GetRuntimeClass()->CreateObject());
    if (pControl != nullptr)
        pControl->Copy(this, bRecursive);
    return pControl;
}

void CXTPControl::Copy(CXTPControl* pControl, BOOL bRecursive)
{
    (void)bRecursive;
    // Fields are assigned directly, so copying triggers no layout or repaint. Parent, collection,
    // rectangle and pressed state stay the target's own, since they belong to its place on a bar.
    m_nId = pControl->m_nId;
    m_nIconId = pControl->m_nIconId;
    m_controlType = pControl->m_controlType;
    m_strCaption = pControl->m_strCaption;
    m_strTooltip = pControl->m_strTooltip;
    m_strDescription = pControl->m_strDescription;
    m_strParameter = pControl->m_strParameter;
    m_strShortcutText = pControl->m_strShortcutText;
    m_buttonStyle = pControl->m_buttonStyle;
    m_dwFlags = pControl->m_dwFlags;
    m_dwHideFlags = pControl->m_dwHideFlags;
    m_bBeginGroup = pControl->m_bBeginGroup;
    m_bEnabled = pControl->m_bEnabled;
    m_bChecked = pControl->m_bChecked;
    m_dwTag = pControl->m_dwTag;
}

void CXTPControl::RedrawParent(BOOL bAnimate) const
{
    (void)bAnimate;
    if (m_pParent != nullptr)
        m_pParent->Redraw();
}

// For changes that can alter the control's size or place; RedrawParent serves those that alter
// only its look.
void CXTPControl::DelayLayoutParent() const
{
    if (m_pParent != nullptr)
        m_pParent->DelayLayout();
}
