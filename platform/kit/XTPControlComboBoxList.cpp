/*
 * Shows a combo box's strings in a popup list box and hands the chosen row back to the combo.
 * Popup ties the list to its combo, works out the size, has CreatePopupWindow fill and show the
 * window, and then starts tracking. From then on mouse releases arrive in WindowProc and keys in
 * OnTrackKey, and a choice made either way ends in ChooseSelection. An existing window is reused
 * and refilled at each opening.
 */
#include "platform/kit/XTPControlComboBoxList.h"

#include "platform/controls/ListBoxControl.h"
#include "platform/kit/XTPControlComboBox.h"
#include "platform/kit/XTPPaintManager.h"
#include "platform/user/Input.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CXTPControlComboBoxList, CXTPPopupBar)

CXTPControlComboBoxList::CXTPControlComboBoxList() = default;

CXTPControlComboBox* CXTPControlComboBoxList::GetComboBox() const
{
    return DYNAMIC_DOWNCAST(CXTPControlComboBox, m_pControlPopup);
}

BOOL CXTPControlComboBoxList::Popup(CXTPControl* pControl)
{
    return Popup(pControl, FALSE);
}

BOOL CXTPControlComboBoxList::CreateListBox()
{
    if (m_hWnd != nullptr)
        return TRUE;
    CWnd* pSite = GetSite();
    return CWnd::CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, "LISTBOX", nullptr,
        WS_POPUP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT, 0, 0, 0, 0,
        pSite != nullptr ? pSite->m_hWnd : nullptr, nullptr);
}

BOOL CXTPControlComboBoxList::Popup(CXTPControl* pControl, BOOL bSelectFirst)
{
    auto* pCombo = DYNAMIC_DOWNCAST(CXTPControlComboBox, pControl);
    CXTPCommandBar* pParent = pControl != nullptr ? pControl->GetParent() : nullptr;
    if (pCombo == nullptr || pParent == nullptr || pParent->m_hWnd == nullptr)
        return FALSE;
    // Set before CreatePopupWindow, which finds the combo through this member when it fills the
    // list.
    m_pControlPopup = pControl;
    m_hwndOwner = nullptr;
    if (m_pCommandBars == nullptr)
        m_pCommandBars = pParent->GetCommandBars();
    OnInitPopup();
    CRect rcControl = pControl->GetRect();
    pParent->ClientToScreen(&rcControl);
    // An empty combo still gets the height of one row, and a long one stops at the drop-down item
    // count: 30 items with a count of 12 give 12 rows, 12 * 18 + 4 = 220 pixels high.
    int nRows = std::min(std::max(pCombo->GetCount(), 1), pCombo->GetDropDownItemCount());
    int nWidth = pCombo->GetDropDownWidth() > 0 ? pCombo->GetDropDownWidth() : rcControl.Width();
    CSize size(nWidth, nRows * ItemHeight() + 4);
    if (!CreatePopupWindow(CalcPopupRect(CPoint(rcControl.left, rcControl.bottom), size, &rcControl, FALSE)))
        return FALSE;
    SetTrackingMode(TRUE, FALSE, FALSE);
    // Replaces the selection CreatePopupWindow has just copied from the combo; the combo's own
    // selection stays as it is until a row is chosen.
    if (bSelectFirst && pCombo->GetCount() > 0)
        SendMessage(LB_SETCURSEL, 0);
    return TRUE;
}

BOOL CXTPControlComboBoxList::CreatePopupWindow(CRect rc)
{
    CXTPControlComboBox* pCombo = GetComboBox();
    if (!CreateListBox())
        return FALSE;
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, rc.left, rc.top, rc.Width(), rc.Height(), SWP_NOACTIVATE);
    SetFont(GetPaintManager()->GetRegularFont(), FALSE);
    SendMessage(LB_RESETCONTENT);
    SendMessage(LB_SETITEMHEIGHT, 0, ItemHeight());
    // The list box has no LBS_SORT style, so row i stays item i and a row number can go straight
    // to SetCurSel.
    for (int i = 0; pCombo != nullptr && i < pCombo->GetCount(); ++i)
        SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(pCombo->GetLBText(i).GetString()));
    if (pCombo != nullptr)
        SendMessage(LB_SETCURSEL, static_cast<WPARAM>(pCombo->GetCurSel()));
    ShowWindow(SW_SHOWNOACTIVATE);
    return TRUE;
}

LRESULT CXTPControlComboBoxList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONUP: {
        // The list box draws and selects itself; the bar only hears the choice.
        LRESULT lResult = DefWindowProc(message, wParam, lParam);
        ChooseSelection();
        return lResult;
    }
    case WM_PAINT:
    case WM_ERASEBKGND:
    case WM_LBUTTONDOWN:
    case WM_MOUSEMOVE:
    case WM_SIZE:
    case WM_NCPAINT:
        return DefWindowProc(message, wParam, lParam);
    default:
        return CXTPPopupBar::WindowProc(message, wParam, lParam);
    }
}

BOOL CXTPControlComboBoxList::OnTrackKey(UINT message, UINT nChar, LPARAM lParam)
{
    if (message != WM_KEYDOWN && message != WM_SYSKEYDOWN)
        return TRUE;
    CXTPControlComboBox* pCombo = GetComboBox();
    int nSel = static_cast<int>(SendMessage(LB_GETCURSEL));
    switch (nChar) {
    case VK_UP:
    case VK_DOWN:
        if (pCombo != nullptr && pCombo->GetCount() > 0) {
            // Stops at both ends without wrapping. With no row selected, nSel is -1 and either key
            // lands on row 0.
            nSel = std::clamp(nSel + (nChar == VK_DOWN ? 1 : -1), 0, pCombo->GetCount() - 1);
            SendMessage(LB_SETCURSEL, static_cast<WPARAM>(nSel));
        }
        return TRUE;
    case VK_RETURN:
        ChooseSelection();
        return TRUE;
    case VK_ESCAPE:
        return CXTPPopupBar::ProcessSpecialKey(xtpKeyEscape);
    default:
        (void)lParam;
        return TRUE;
    }
}

void CXTPControlComboBoxList::ChooseSelection()
{
    CXTPControlComboBox* pCombo = GetComboBox();
    // LB_GETCURSEL also answers -1 when no row is selected, so one test below covers both cases.
    int nSel = m_hWnd != nullptr ? static_cast<int>(SendMessage(LB_GETCURSEL)) : -1;
    if (pCombo == nullptr || nSel < 0)
        return;
    // The selection goes in first, so that whatever OnExecute runs already sees the new one.
    pCombo->SetCurSel(nSel);
    pCombo->OnExecute();
}
