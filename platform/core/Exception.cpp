#include "platform/core/Exception.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CException, CObject)

CException::CException() : m_bAutoDelete(TRUE)
{
}

CException::CException(BOOL bAutoDelete) : m_bAutoDelete(bAutoDelete)
{
}

void CException::Delete()
{
    if (m_bAutoDelete > 0)
        delete this;
}

BOOL CException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext) const
{
    if (pnHelpContext != NULL)
        *pnHelpContext = 0;
    if (lpszError != NULL && nMaxError > 0)
        *lpszError = '\0';
    return FALSE;
}

int CException::ReportError(UINT, UINT)
{
    return 0;
}

BOOL AfxCopyErrorMessage(LPCTSTR text, LPTSTR lpszError, UINT nMaxError)
{
    if (lpszError == NULL || nMaxError == 0)
        return FALSE;
    size_t length = std::strlen(text);
    if (length > nMaxError - 1)
        length = nMaxError - 1;
    std::memcpy(lpszError, text, length);
    lpszError[length] = '\0';
    return TRUE;
}
