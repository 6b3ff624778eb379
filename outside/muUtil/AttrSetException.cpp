#include "outside/muUtil/AttrSetException.h"

IMPLEMENT_DYNAMIC(CAttrSetException, CException)

CAttrSetException::CAttrSetException(LPCTSTR lpszName, BOOL bWriting)
    : m_strName(lpszName != nullptr ? lpszName : ""), m_bWriting(bWriting)
{
}

BOOL CAttrSetException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext) const
{
    if (pnHelpContext != nullptr)
        *pnHelpContext = 0;
    CString text;
    text.Format(m_bWriting ? "attribute \"%s\" cannot be written" : "attribute \"%s\" is missing or unreadable",
                m_strName.GetString());
    return AfxCopyErrorMessage(text, lpszError, nMaxError);
}
