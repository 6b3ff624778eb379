// The base of the exceptions that carry no data beyond a fixed message.
#pragma once

#include "platform/core/Exception.h"

class CSimpleException : public CException {
    DECLARE_DYNAMIC(CSimpleException)
public:
    CSimpleException();
    explicit CSimpleException(BOOL bAutoDelete);

    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext = NULL) const override;

protected:
    CSimpleException(LPCTSTR lpszMessage, BOOL bAutoDelete);

    LPCTSTR m_lpszMessage;
};
