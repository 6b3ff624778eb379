// One notice of the communication log.
#pragma once

#include "platform/afx.h"

class CCommLogEntry {
public:
    // The list: 1 the activity report, 0 the real-time log; -1 until set.
    int m_nCommLogType = -1;
    COleDateTime m_time;
    CString m_strDesc;
    // The caller's value, never written to the file.
    int m_nValue = 0;
};
