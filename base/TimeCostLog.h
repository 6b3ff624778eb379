// A scoped timer: logs the milliseconds of its scope at level 256.
#pragma once

#include "platform/afx.h"

class CTimeCostLog {
public:
    explicit CTimeCostLog(LPCTSTR lpszLabel);
    virtual ~CTimeCostLog();
    CTimeCostLog(const CTimeCostLog&) = delete;
    CTimeCostLog& operator=(const CTimeCostLog&) = delete;

private:
    CString m_strLabel;
    DWORD m_dwStart;
};
