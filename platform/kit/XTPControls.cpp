/*
 * Owns a bar's controls in order and has the bar lay itself out again after each insertion and
 * removal. The ways of adding all end in InsertAt, which links a control to the bar and this list;
 * the ways of removing all end in Remove by index, which frees the bar from the control and then
 * deletes it. LoadMenu turns menu items into controls, asking the bar for each one first and
 * falling back on CreateControl.
 */
#include "platform/kit/XTPControls.h"

#include "platform/kit/XTPCommandBar.h"
#include "platform/kit/XTPCommandBarsCreateControl.h"
#include "platform/kit/XTPControlButton.h"
#include "platform/kit/XTPControlComboBox.h"
#include "platform/kit/XTPControlCustom.h"
#include "platform/kit/XTPControlEdit.h"
#include "platform/kit/XTPControlGallery.h"
#include "platform/kit/XTPControlPopup.h"
#include "platform/kit/XTPControlStatic.h"
#include "platform/kernel/Module.h"
#include "platform/mfc/Menu.h"
#include "platform/res/Resources.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CXTPControls, CCmdTarget)

namespace {

// A bare command may have no string of its own, so it is looked up quietly:
// the resource pack first, then the program.
BOOL FindCommandString(UINT nId, CString& str)
{
    for (HINSTANCE hInstance : {ZulGetResourceHandle(), GetModuleHandle(NULL)}) {
        LPCTSTR pszOwn = nullptr;
        // With a buffer size of 0, LoadString stores a pointer to the resource's own text and
        // returns its length. That text need not end in a null, so the copy below must use the
        // length.
        const int nLength = ::LoadString(hInstance, nId, reinterpret_cast<LPTSTR>(&pszOwn), 0);
        if (nLength > 0 && pszOwn != nullptr) {
            str = CString(pszOwn, nLength);
            return TRUE;
        }
    }
    return FALSE;
}

// A command's string: "prompt\ntip"; the tip is the caption a bar shows.
void TakeStrings(CXTPControl* pControl, int nId)
{
    CString str;
    // Menu items come with their captions; only bare commands need their string.
    if (nId <= 0 || !pControl->GetCaption().IsEmpty() || !FindCommandString(static_cast<UINT>(nId), str))
        return;
    // "Save the file\nSave" gives the prompt "Save the file" and the tip "Save"; a string without
    // a line break serves as both.
    int nLine = str.Find('\n');
    CString strPrompt = nLine < 0 ? str : str.Left(nLine);
    CString strTip = nLine < 0 ? str : str.Mid(nLine + 1);
    // Only empty fields are filled, so a description or tip set before Add stands.
    if (pControl->GetDescription().IsEmpty())
        pControl->SetDescription(strPrompt);
    if (pControl->GetTooltip().IsEmpty())
        pControl->SetTooltip(strTip);
    if (pControl->GetCaption().IsEmpty())
        pControl->SetCaption(strTip);
}

} // namespace

CXTPControls::CXTPControls(CXTPCommandBar* pParent) : m_pParent(pParent) {}

CXTPControls::~CXTPControls()
{
    // Remove calls into the parent bar, so the bar must still be usable while its controls are
    // destroyed.
    RemoveAll();
}

CXTPControl* CXTPControls::GetAt(int nIndex) const
{
    // Any bad index gives null, also the -1 of IndexOf, which is why Remove can be handed a
    // control that is not in the list.
    return nIndex >= 0 && nIndex < GetCount() ? m_controls[static_cast<size_t>(nIndex)] : nullptr;
}

int CXTPControls::IndexOf(const CXTPControl* pControl) const
{
    auto it = std::find(m_controls.begin(), m_controls.end(), pControl);
    return it == m_controls.end() ? -1 : static_cast<int>(it - m_controls.begin());
}

CXTPControl* CXTPControls::CreateControl(XTPControlType controlType)
{
    switch (controlType) {
    case xtpControlPopup:
    case xtpControlButtonPopup:
    case xtpControlSplitButtonPopup:
        return CXTPControlPopup::CreateControlPopup(controlType);
    case xtpControlComboBox:
        return new CXTPControlComboBox;
    case xtpControlEdit:
        return new CXTPControlEdit;
    case xtpControlCustom:
        return new CXTPControlCustom;
    case xtpControlLabel:
        return new CXTPControlStatic;
    case xtpControlGallery:
        return new CXTPControlGallery;
    // Types with no case above, xtpControlError among them, become buttons.
    default:
        return new CXTPControlButton;
    }
}

CXTPControl* CXTPControls::Add(XTPControlType controlType, int nId, LPCTSTR lpszParameter, int nBefore, BOOL bTemporary)
{
    return Add(CreateControl(controlType), nId, lpszParameter, nBefore, bTemporary);
}

CXTPControl* CXTPControls::Add(CXTPControl* pControl, int nId, LPCTSTR lpszParameter, int nBefore, BOOL bTemporary)
{
    if (pControl == nullptr)
        return nullptr;
    if (nId != 0)
        pControl->SetID(nId);
    if (lpszParameter != nullptr)
        pControl->SetParameter(lpszParameter);
    // Unlike the id and the parameter, this mark is overwritten on each Add, even by the default
    // FALSE.
    pControl->SetTemporary(bTemporary);
    // The lookup uses the control's id after nId was applied, so a control added with 0 is looked
    // up under the id it came with.
    TakeStrings(pControl, pControl->GetID());
    return InsertAt(pControl, nBefore);
}

CXTPControl* CXTPControls::InsertAt(CXTPControl* pControl, int nBefore)
{
    if (pControl == nullptr)
        return nullptr;
    // Positions out of range append: with three controls, both -1 and 7 become 3.
    if (nBefore < 0 || nBefore > GetCount())
        nBefore = GetCount();
    m_controls.insert(m_controls.begin() + nBefore, pControl);
    pControl->m_pParent = m_pParent;
    pControl->m_pControls = this;
    if (m_pParent != nullptr)
        m_pParent->DelayLayout();
    return pControl;
}

CXTPControl* CXTPControls::AddClone(CXTPControl* pClone, int nBefore, BOOL bRecursive)
{
    return pClone != nullptr ? InsertAt(pClone->Clone(bRecursive), nBefore) : nullptr;
}

void CXTPControls::Remove(CXTPControl* pControl)
{
    Remove(IndexOf(pControl));
}

void CXTPControls::Remove(int nIndex)
{
    CXTPControl* pControl = GetAt(nIndex);
    if (pControl == nullptr)
        return;
    // The bar lets go of the control while it still has its place in the list and is alive; later
    // the bar would be left with a deleted control.
    if (m_pParent != nullptr && m_pParent->GetPopupedControl() == pControl)
        m_pParent->SetPopuped(-1);
    if (m_pParent != nullptr && m_pParent->GetSelected() == pControl)
        m_pParent->SetSelected(-1);
    m_controls.erase(m_controls.begin() + nIndex);
    // The links are cleared before the delete, so the control's destructor cannot reach the bar or
    // this list through them.
    pControl->m_pParent = nullptr;
    pControl->m_pControls = nullptr;
    delete pControl;
    if (m_pParent != nullptr)
        m_pParent->DelayLayout();
}

void CXTPControls::RemoveAll()
{
    // Going from the end means no erase has to shift the controls that remain.
    while (!m_controls.empty())
        Remove(GetCount() - 1);
}

CXTPControl* CXTPControls::FindControl(int nId) const
{
    return FindControl(xtpControlError, nId, FALSE, FALSE);
}

CXTPControl* CXTPControls::FindControl(XTPControlType type, int nId, BOOL bVisible, BOOL bRecursive) const
{
    // All controls of this bar are tried before any popup is entered, so a match here wins over
    // one inside a popup that stands earlier.
    for (CXTPControl* pControl : m_controls) {
        if (bVisible && !pControl->IsVisible())
            continue;
        if ((type == xtpControlError || pControl->GetType() == type) && pControl->GetID() == nId)
            return pControl;
    }
    if (!bRecursive)
        return nullptr;
    for (CXTPControl* pControl : m_controls) {
        auto* pPopup = DYNAMIC_DOWNCAST(CXTPControlPopup, pControl);
        if (pPopup == nullptr || pPopup->GetCommandBar() == nullptr)
            continue;
        if (CXTPControl* pFound = pPopup->GetCommandBar()->FindControl(type, nId, bVisible, TRUE))
            return pFound;
    }
    return nullptr;
}

BOOL CXTPControls::LoadMenu(CMenu* pMenu)
{
    if (pMenu == nullptr || pMenu->GetSafeHmenu() == nullptr)
        return FALSE;
    BOOL bBeginGroup = FALSE;
    int nCount = static_cast<int>(pMenu->GetMenuItemCount());
    for (int i = 0; i < nCount; ++i) {
        UINT nState = pMenu->GetMenuState(static_cast<UINT>(i), MF_BYPOSITION);
        CMenu* pSubMenu = pMenu->GetSubMenu(i);
        // A popup's high byte is its item count, which may hold MF_SEPARATOR's bit.
        if (pSubMenu != nullptr)
            nState &= 0xFF;
        if ((nState & MF_SEPARATOR) != 0) {
            // A separator makes no control. Several in a row count as one, and one at the end of
            // the menu leaves no trace.
            bBeginGroup = TRUE;
            continue;
        }
        CString strText;
        pMenu->GetMenuString(static_cast<UINT>(i), strText, MF_BYPOSITION);
        // "Open\tCtrl+O" gives the caption "Open" and the shortcut text "Ctrl+O".
        int nTab = strText.Find('\t');
        CString strCaption = nTab < 0 ? strText : strText.Left(nTab);
        // A submenu item has no command id of its own; GetMenuItemID would give -1 for it.
        UINT nID = pSubMenu != nullptr ? 0 : pMenu->GetMenuItemID(i);

        XTP_COMMANDBARS_CREATECONTROL cs;
        cs.nID = nID;
        cs.bToolBar = FALSE;
        cs.pMenu = pMenu;
        cs.nIndex = i;
        cs.pCommandBar = m_pParent;
        cs.strCaption = strCaption;
        cs.controlType = pSubMenu != nullptr ? xtpControlPopup : xtpControlButton;
        // The bar may supply a control of its own; with no bar, or a null answer, the class
        // follows from cs.controlType.
        CXTPControl* pControl = m_pParent != nullptr ? m_pParent->CreateControlOnRequest(cs) : nullptr;
        if (pControl == nullptr)
            pControl = CreateControl(cs.controlType);
        pControl->SetID(static_cast<int>(cs.nID));
        pControl->SetCaption(strCaption);
        if (nTab >= 0)
            pControl->SetShortcutText(strText.Mid(nTab + 1));
        pControl->SetBeginGroup(bBeginGroup);
        pControl->SetEnabled((nState & (MF_GRAYED | MF_DISABLED)) == 0);
        pControl->SetChecked((nState & MF_CHECKED) != 0);
        bBeginGroup = FALSE;
        // The caption is already set, so Add leaves the string resource alone unless the item had
        // no text. Its default nId of 0 keeps the id set above.
        Add(pControl);
        // The submenu is loaded once the control has its parent, and only if the control did not
        // come with a popup bar already.
        auto* pPopup = DYNAMIC_DOWNCAST(CXTPControlPopup, pControl);
        if (pPopup != nullptr && pSubMenu != nullptr && pPopup->GetCommandBar() == nullptr)
            pPopup->SetCommandBar(pSubMenu);
    }
    return TRUE;
}
