// What CAttrSetHelper throws (as a pointer, released with Delete()): a
// required attribute that is missing or unreadable, or a write the set refused.
#pragma once

#include "platform/afx.h"

class CAttrSetException : public CException {
    DECLARE_DYNAMIC(CAttrSetException)
public:
    CAttrSetException(LPCTSTR lpszName, BOOL bWriting);

    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext = NULL) const override;

    const CString& GetAttrName() const { return m_strName; }
    BOOL IsWriteFailure() const { return m_bWriting; }

private:
    CString m_strName;
    BOOL m_bWriting;
};
