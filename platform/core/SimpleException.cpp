#include "platform/core/SimpleException.h"

IMPLEMENT_DYNAMIC(CSimpleException, CException)

CSimpleException::CSimpleException() : CSimpleException("An unknown error has occurred.", TRUE)
{
}

CSimpleException::CSimpleException(BOOL bAutoDelete) : CSimpleException("An unknown error has occurred.", bAutoDelete)
{
}

CSimpleException::CSimpleException(LPCTSTR lpszMessage, BOOL bAutoDelete)
    : CException(bAutoDelete), m_lpszMessage(lpszMessage)
{
}

BOOL CSimpleException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext) const
{
    if (pnHelpContext != NULL)
        *pnHelpContext = 0;
    return AfxCopyErrorMessage(m_lpszMessage, lpszError, nMaxError);
}
