// One choice of a cell's list: the text shown and the data it stands for.
#pragma once

#include "platform/core/String.h"

class CXTPReportRecordItemConstraint {
public:
    CXTPReportRecordItemConstraint(LPCTSTR lpszConstraint, DWORD_PTR dwData)
        : m_strConstraint(lpszConstraint != nullptr ? lpszConstraint : ""), m_dwData(dwData)
    {
    }
    virtual ~CXTPReportRecordItemConstraint() = default;

    int GetIndex() const { return m_nIndex; }

    CString m_strConstraint;
    DWORD_PTR m_dwData;

private:
    friend class CXTPReportRecordItemConstraints;
    int m_nIndex = -1;
};
