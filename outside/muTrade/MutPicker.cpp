/*
 * Runs a popup list box that is created once, refilled at each popup and hidden between uses.
 * PopupPicker clears the old entries and result, has FillValues ask the provider for new ones and
 * takes the focus. A mouse release or Enter then leads to Pick, which stores the text, hides the
 * list and notifies the grid.
 */
#include "outside/muTrade/MutPicker.h"

#include "outside/muTrade/PickerDataProvider.h"
#include "platform/mfc/MessageMap.h"
#include "platform/user/Input.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CMutPicker, CListBox)

BEGIN_MESSAGE_MAP(CMutPicker, CListBox)
ON_WM_LBUTTONUP()
ON_WM_KEYDOWN()
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

CMutPicker::~CMutPicker()
{
    if (GetSafeHwnd() != NULL)
        DestroyWindow();
}

BOOL CMutPicker::FillValues()
{
    return m_pProvider != nullptr && m_pProvider->FillPickerData(this) != 0;
}

BOOL CMutPicker::PopupPicker(const CRect& rcButton, LPCTSTR lpszText)
{
    if (GetSafeHwnd() == NULL) {
        CWnd* pOwner = m_pNotifyWnd != nullptr ? m_pNotifyWnd->GetTopLevelParent() : nullptr;
        if (!CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, "LISTBOX", "", WS_POPUP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY,
                CRect(0, 0, 0, 0), pOwner, 0))
            return FALSE;
    }
    ResetContent();
    m_strResult.Empty();
    FillValues();
    // The count decides, not the result of FillValues, since an override may add entries without a
    // provider.
    if (GetCount() == 0)
        return FALSE;
    int nChosen = lpszText != nullptr ? FindStringExact(-1, lpszText) : LB_ERR;
    SetCurSel(nChosen != LB_ERR ? nChosen : 0);
    // At most ten rows show, plus the border: 25 entries of 16 pixels give 10 * 16 + 2 = 162.
    int nHeight = std::min(GetCount(), 10) * GetItemHeight(0) + 2;
    int nWidth = std::max(rcButton.Width() * 4, 96);
    ::SetWindowPos(GetSafeHwnd(), HWND_TOPMOST, rcButton.right - nWidth, rcButton.bottom, nWidth, nHeight, SWP_SHOWWINDOW | SWP_NOACTIVATE);
    SetFocus();
    return TRUE;
}

void CMutPicker::HidePicker()
{
    if (GetSafeHwnd() != NULL && IsWindowVisible())
        ShowWindow(SW_HIDE);
}

BOOL CMutPicker::Pick(int nIndex)
{
    // With nothing selected GetCurSel gives LB_ERR, which is -1 and ends here.
    if (nIndex < 0 || nIndex >= GetCount())
        return FALSE;
    GetText(nIndex, m_strResult);
    // An entry may carry a note after its number; the number is the pick.
    int nSpace = m_strResult.Find(' ');
    // "23.5 (120)" is cut to "23.5".
    if (nSpace > 0)
        m_strResult = m_strResult.Left(nSpace);
    HidePicker();
    // SendMessage runs the grid's handler at once, so m_strResult must be final by now.
    if (m_pNotifyWnd != nullptr && m_pNotifyWnd->GetSafeHwnd() != NULL)
        m_pNotifyWnd->SendMessage(MUT_WM_PICKER, 1, reinterpret_cast<LPARAM>(this));
    return TRUE;
}

void CMutPicker::OnLButtonUp(UINT nFlags, CPoint point)
{
    CListBox::OnLButtonUp(nFlags, point);
    Pick(GetCurSel());
}

void CMutPicker::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_RETURN) {
        Pick(GetCurSel());
        return;
    }
    if (nChar == VK_ESCAPE) {
        HidePicker();
        if (m_pNotifyWnd != nullptr && m_pNotifyWnd->GetSafeHwnd() != NULL)
            m_pNotifyWnd->SendMessage(MUT_WM_PICKER, 0, 0);
        return;
    }
    CListBox::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CMutPicker::OnKillFocus(CWnd* pNewWnd)
{
    CListBox::OnKillFocus(pNewWnd);
    HidePicker();
}
