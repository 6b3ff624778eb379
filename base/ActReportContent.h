// The four texts of one order or fill report: the headline, the account
// and order number, the order itself, and the report time. Lines 2 and 3
// may start with a line break, which separates them in a toast.
#pragma once

#include "platform/afx.h"

class CActReportContent {
public:
    CString m_strHead;
    CString m_strLine2;
    CString m_strLine3;
    CString m_strTime;
};
