/*
 * Keeps one popup bar by reference count and opens it for a menu item, a drop-down button or a
 * split button. OnClick either presses a split button's face, whose command OnLButtonUp then runs,
 * or asks the parent bar through SetPopuped to pop this control up. OnSetPopup does the actual
 * opening and closing of the bar.
 */
#include "platform/kit/XTPControlPopup.h"

#include "platform/kit/XTPCommandBar.h"
#include "platform/kit/XTPPopupBar.h"

IMPLEMENT_DYNCREATE(CXTPControlPopup, CXTPControl)

namespace {

// The arrow strip of a split button.
constexpr int kSplitArrowWidth = 12;

} // namespace

CXTPControlPopup::CXTPControlPopup() : m_pPopupBar(nullptr)
{
    m_controlType = xtpControlPopup;
}

CXTPControlPopup::~CXTPControlPopup()
{
    // The bar outlives this control if something else holds a reference, so tracking is ended
    // first.
    if (m_pPopupBar != nullptr) {
        m_pPopupBar->SetTrackingMode(FALSE);
        m_pPopupBar->InternalRelease();
    }
}

void CXTPControlPopup::SetType(XTPControlType type)
{
    // Any other type is ignored and the old one stays, so CreateControlPopup(xtpControlButton)
    // gives a plain xtpControlPopup.
    if (type == xtpControlPopup || type == xtpControlButtonPopup || type == xtpControlSplitButtonPopup) {
        m_controlType = type;
        DelayLayoutParent();
    }
}

CXTPControlPopup* CXTPControlPopup::CreateControlPopup(XTPControlType controlType)
{
    auto* pControl = new CXTPControlPopup;
    pControl->SetType(controlType);
    return pControl;
}

CXTPCommandBar* CXTPControlPopup::GetCommandBar() const
{
    return m_pPopupBar;
}

void CXTPControlPopup::SetCommandBar(CXTPCommandBar* pBar)
{
    // A bar that is not a popup bar casts to null and so clears the current one.
    auto* pPopupBar = DYNAMIC_DOWNCAST(CXTPPopupBar, pBar);
    if (pPopupBar == m_pPopupBar)
        return;
    // The new bar is referenced before the old one is released, in case that release would take
    // the new one with it.
    if (pPopupBar != nullptr)
        pPopupBar->InternalAddRef();
    if (m_pPopupBar != nullptr) {
        m_pPopupBar->SetTrackingMode(FALSE);
        m_pPopupBar->InternalRelease();
    }
    m_pPopupBar = pPopupBar;
}

void CXTPControlPopup::SetCommandBar(CMenu* pMenu)
{
    CXTPPopupBar* pPopupBar = CXTPPopupBar::CreatePopupBar(GetCommandBars());
    pPopupBar->LoadMenu(pMenu);
    SetCommandBar(pPopupBar);
    // SetCommandBar took its own reference, so the one from creation is given back.
    pPopupBar->InternalRelease();
}

BOOL CXTPControlPopup::OnSetPopup(BOOL bPopup)
{
    if (m_pPopupBar == nullptr)
        return FALSE;
    if (!bPopup) {
        m_pPopupBar->SetTrackingMode(FALSE);
        return TRUE;
    }
    // A bar made while the control had no parent gets its command bars here, at its first opening.
    if (m_pParent != nullptr && m_pPopupBar->GetCommandBars() == nullptr)
        m_pPopupBar->SetCommandBars(m_pParent->GetCommandBars());
    return m_pPopupBar->Popup(this);
}

void CXTPControlPopup::OnClick(BOOL bKeyboard, CPoint pt)
{
    if (!m_bEnabled || m_pParent == nullptr)
        return;
    // A split button's face runs its command; its arrow and other popups open.
    if (m_controlType == xtpControlSplitButtonPopup && !bKeyboard && !GetSplitArrowRect().PtInRect(pt)) {
        m_bPressed = TRUE;
        RedrawParent();
        return;
    }
    m_pParent->SetPopuped(GetIndex(), bKeyboard);
}

// The bar hands the release to the control it pressed, clearing its pressed
// state first.
void CXTPControlPopup::OnLButtonUp(CPoint point)
{
    m_bPressed = FALSE;
    RedrawParent();
    // Letting go outside the control drops the click.
    if (m_controlType == xtpControlSplitButtonPopup && m_rcControl.PtInRect(point))
        OnExecute();
}

void CXTPControlPopup::OnExecute()
{
    if (m_controlType == xtpControlSplitButtonPopup)
        CXTPControl::OnExecute();
    else if (m_pParent != nullptr)
        m_pParent->SetPopuped(GetIndex());
}

CRect CXTPControlPopup::GetSplitArrowRect() const
{
    CRect rc = m_rcControl;
    rc.left = rc.right - kSplitArrowWidth;
    return rc;
}

void CXTPControlPopup::Copy(CXTPControl* pControl, BOOL bRecursive)
{
    CXTPControl::Copy(pControl, bRecursive);
    auto* pPopup = DYNAMIC_DOWNCAST(CXTPControlPopup, pControl);
    // The copy shares the source's bar, whatever bRecursive says.
    if (pPopup != nullptr)
        SetCommandBar(pPopup->GetCommandBar());
}
