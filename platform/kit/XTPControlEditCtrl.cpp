/*
 * Links an edit window to the bar control it belongs to: the control is offered each message in
 * PreTranslateMessage before the edit is, and hears of focus changes after the edit has handled
 * them. Two static helpers read and write a control's text whether or not its window exists.
 */
#include "platform/kit/XTPControlEditCtrl.h"

#include "platform/kit/XTPControl.h"

IMPLEMENT_DYNAMIC(CXTPControlEditCtrl, CXTPEdit)

BEGIN_MESSAGE_MAP(CXTPControlEditCtrl, CXTPEdit)
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

BOOL CXTPControlEditCtrl::PreTranslateMessage(MSG* pMsg)
{
    if (m_pControl != nullptr && m_pControl->PreTranslateEditKey(pMsg))
        return TRUE;
    return CXTPEdit::PreTranslateMessage(pMsg);
}

void CXTPControlEditCtrl::OnSetFocus(CWnd* pOldWnd)
{
    CXTPEdit::OnSetFocus(pOldWnd);
    if (m_pControl != nullptr)
        m_pControl->OnSetFocus(pOldWnd != nullptr ? pOldWnd->m_hWnd : nullptr);
}

void CXTPControlEditCtrl::OnKillFocus(CWnd* pNewWnd)
{
    CXTPEdit::OnKillFocus(pNewWnd);
    if (m_pControl != nullptr)
        m_pControl->OnKillFocus(pNewWnd != nullptr ? pNewWnd->m_hWnd : nullptr);
}

CString CXTPControlEditCtrl::GetTextOf(const CXTPControlEditCtrl* pEdit, const CString& strKept)
{
    if (pEdit == nullptr || pEdit->m_hWnd == nullptr)
        return strKept;
    CString strText;
    pEdit->GetWindowText(strText);
    return strText;
}

void CXTPControlEditCtrl::SetTextOf(CXTPControlEditCtrl* pEdit, CString& strKept, LPCTSTR lpszText)
{
    // The kept copy is written even while a window exists, and a null text becomes an empty one.
    strKept = lpszText != nullptr ? lpszText : "";
    if (pEdit != nullptr && pEdit->m_hWnd != nullptr)
        pEdit->SetWindowText(strKept);
}
