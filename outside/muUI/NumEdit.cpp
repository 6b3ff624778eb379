#include "outside/muUI/NumEdit.h"

IMPLEMENT_DYNAMIC(CNumEdit, CEdit)

BEGIN_MESSAGE_MAP(CNumEdit, CEdit)
    ON_WM_CHAR()
END_MESSAGE_MAP()

BOOL CNumEdit::IsAllowedChar(UINT nChar) const
{
    // Control characters (backspace, the clipboard keys) edit as usual.
    if (nChar < 0x20 || (nChar >= '0' && nChar <= '9'))
        return TRUE;
    int nStart = 0;
    int nEnd = 0;
    GetSel(nStart, nEnd);
    CString strText;
    GetWindowText(strText);
    const CString strKept = strText.Left(nStart) + strText.Mid(nEnd);
    if (nChar == '.')
        return strKept.Find('.') < 0;
    if (nChar == '-')
        return nStart == 0 && strKept.Find('-') < 0;
    return FALSE;
}

void CNumEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!IsAllowedChar(nChar)) {
        ::MessageBeep(MB_OK);
        return;
    }
    CEdit::OnChar(nChar, nRepCnt, nFlags);
}
