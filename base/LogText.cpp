/*
 * Appends through the edit control's selection messages, so the text already there is neither read
 * back nor set again.
 */
#include "base/LogText.h"

BOOL AppendLogLine(CWnd* pEdit, const CString& strLine)
{
    if (pEdit == NULL || pEdit->GetSafeHwnd() == NULL)
        return FALSE;
    LPARAM nEnd = pEdit->GetWindowTextLength();
    // Start and end both at the text length select nothing, so the replacement below inserts there
    // instead of overwriting.
    pEdit->SendMessage(EM_SETSEL, static_cast<WPARAM>(nEnd), nEnd);
    pEdit->SendMessage(EM_SCROLLCARET, 0, 0);
    CString strText;
    strText.Format("%s %s\r\n", (LPCTSTR)CTime::GetCurrentTime().Format("%H:%M:%S"), (LPCTSTR)strLine);
    pEdit->SendMessage(EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>((LPCTSTR)strText));
    return TRUE;
}
