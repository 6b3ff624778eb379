// The status look-up of a report: the service's list entry "ReportStatus"
// ("list:code:flags:name[:command template];...") gives a status code of
// a report list its flags, name and command template.
#pragma once

#include "platform/afx.h"

class COrder;

// Sets m_nReportFlags, m_strStatusName and m_strCmdTemplate from the order's
// m_nStatusCode; a code the list lacks gives flags 0, the code as "%02d" and
// no template. FALSE when the code is not listed.
BOOL ApplyReportStatus(LPCTSTR lpszTSID, int nList, COrder* pOrder);
