// CException: the class library's exceptions are thrown as pointers
// ("throw new CFileException(...)") and released by the catcher with Delete().
#pragma once

#include "platform/core/Object.h"

class CException : public CObject {
    DECLARE_DYNAMIC(CException)
public:
    CException();
    // An exception that is not auto-deleted outlives its catchers (the
    // preallocated out-of-memory one).
    explicit CException(BOOL bAutoDelete);

    void Delete();

    // Copies the message, cut to nMaxError - 1 bytes; FALSE when there is none.
    virtual BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext = NULL) const;
    // No box is shown at this layer; returns 0 as MessageBox does when it cannot show one.
    virtual int ReportError(UINT nType = 0, UINT nMessageID = 0);

protected:
    BOOL m_bAutoDelete;
};

// Copies text into a caller's buffer of nMaxError bytes, always terminated.
BOOL AfxCopyErrorMessage(LPCTSTR text, LPTSTR lpszError, UINT nMaxError);
