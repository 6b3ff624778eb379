#include "outside/muUI/NumEdit.h"

#include "platform/user/Clipboard.h"
#include "platform/user/GlobalMemory.h"

IMPLEMENT_DYNAMIC(CNumEdit, CEdit)

BEGIN_MESSAGE_MAP(CNumEdit, CEdit)
    ON_WM_CHAR()
    ON_MESSAGE(WM_PASTE, OnPaste)
END_MESSAGE_MAP()

void CNumEdit::SetNumberForm(BOOL bSigned, int nDecimals)
{
    m_bSigned = bSigned;
    m_nDecimals = nDecimals;
}

BOOL CNumEdit::IsAllowedText(const CString& strText) const
{
    int nAt = 0;
    if (m_bSigned && nAt < strText.GetLength() && strText[nAt] == '-')
        ++nAt;
    int nPoint = -1;
    for (; nAt < strText.GetLength(); ++nAt) {
        const char ch = strText[nAt];
        if (ch == '.' && nPoint < 0 && m_nDecimals != 0)
            nPoint = nAt;
        else if (ch < '0' || ch > '9')
            return FALSE;
    }
    return nPoint < 0 || m_nDecimals < 0 || strText.GetLength() - nPoint - 1 <= m_nDecimals;
}

CString CNumEdit::TextWith(const CString& strInsert) const
{
    int nStart = 0;
    int nEnd = 0;
    GetSel(nStart, nEnd);
    CString strText;
    GetWindowText(strText);
    return strText.Left(nStart) + strInsert + strText.Mid(nEnd);
}

BOOL CNumEdit::IsAllowedChar(UINT nChar) const
{
    // Control characters (backspace, the clipboard keys) edit as usual.
    if (nChar < 0x20)
        return TRUE;
    if (nChar > 0x7F)
        return FALSE;
    return IsAllowedText(TextWith(CString(static_cast<char>(nChar))));
}

void CNumEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!IsAllowedChar(nChar)) {
        ::MessageBeep(MB_OK);
        return;
    }
    CEdit::OnChar(nChar, nRepCnt, nFlags);
}

LRESULT CNumEdit::OnPaste(WPARAM, LPARAM)
{
    CString strPasted;
    if (::OpenClipboard(m_hWnd)) {
        if (HANDLE hBlock = ::GetClipboardData(CF_TEXT)) {
            if (const char* pszData = static_cast<const char*>(::GlobalLock(hBlock))) {
                strPasted = pszData;
                ::GlobalUnlock(hBlock);
            }
        }
        ::CloseClipboard();
    }
    if (!IsAllowedText(TextWith(strPasted))) {
        ::MessageBeep(MB_OK);
        return 0;
    }
    return Default();
}
