#include "panes/reports/ActReportStatus.h"

#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"

#include <cstdlib>

BOOL ApplyReportStatus(LPCTSTR lpszTSID, int nList, COrder* pOrder)
{
    if (pOrder == NULL)
        return FALSE;
    pOrder->m_nReportFlags = 0;
    pOrder->m_strStatusName.Format("%02d", pOrder->m_nStatusCode);
    pOrder->m_strCmdTemplate.Empty();
    CString strValue;
    if (lpszTSID == NULL || !DealMgr()->GetServiceValue(lpszTSID, "ReportStatus", strValue))
        return FALSE;
    int nPos = 0;
    for (CString strEntry = strValue.Tokenize(";", nPos); nPos >= 0; strEntry = strValue.Tokenize(";", nPos)) {
        CStringArray fields;
        int nField = 0;
        // The template may hold ':' of its own: the fifth field is the rest.
        for (int i = 0; i < 4 && nField >= 0; ++i) {
            const int nColon = strEntry.Find(':', nField);
            fields.Add(strEntry.Mid(nField, nColon < 0 ? strEntry.GetLength() - nField : nColon - nField).Trim());
            nField = nColon < 0 ? -1 : nColon + 1;
        }
        if (fields.GetSize() < 3 || atoi(fields[0]) != nList || fields[1].IsEmpty()
            || atoi(fields[1]) != pOrder->m_nStatusCode)
            continue;
        pOrder->m_nReportFlags = static_cast<int>(strtol(fields[2], NULL, 0));
        if (fields.GetSize() > 3 && !fields[3].IsEmpty())
            pOrder->m_strStatusName = fields[3];
        if (nField >= 0)
            pOrder->m_strCmdTemplate = CString(strEntry.Mid(nField)).Trim();
        return TRUE;
    }
    return FALSE;
}
