#include "outside/muUI/NumEdit.h"

#include "platform/mfc/MessageMap.h"

IMPLEMENT_DYNAMIC(CNumEdit, CEdit)

BEGIN_MESSAGE_MAP(CNumEdit, CEdit)
ON_WM_CHAR()
END_MESSAGE_MAP()

BOOL CNumEdit::IsAccepted(UINT nChar, const CString& strText, int nCaret)
{
    // Control characters (backspace, the clipboard's keys) edit as usual.
    if (nChar < ' ' || (nChar >= '0' && nChar <= '9'))
        return TRUE;
    if (nChar == '.')
        return strText.Find('.') < 0;
    return nChar == '-' && nCaret == 0 && strText.Find('-') < 0;
}

void CNumEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CString strText;
    GetWindowText(strText);
    int nStart = 0, nEnd = 0;
    GetSel(nStart, nEnd);
    // What is selected goes with the character.
    strText.Delete(nStart, nEnd - nStart);
    if (IsAccepted(nChar, strText, nStart))
        CEdit::OnChar(nChar, nRepCnt, nFlags);
    else
        MessageBeep(MB_OK);
}
