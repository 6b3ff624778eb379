/*
 * Splits the header of a report text into a tag-to-value map, allocated for the caller, and looks
 * values up in it by tag. Malformed fields are skipped while the others still count.
 */
#include "charts/ReportHeader.h"

#include <cstdlib>

BOOL CReportHeader::GetField(int nTag, CString& str) const
{
    auto it = m_fields.find(nTag);
    if (it == m_fields.end())
        return FALSE;
    str = it->second;
    return TRUE;
}

CReportHeader* ParseReportHeader(CString str)
{
    int nEnd = str.Find('\x05');
    if (nEnd <= 0)
        return NULL;
    CString strHeader = str.Left(nEnd);
    auto* pHeader = new CReportHeader;
    int nStart = 0;
    while (nStart <= strHeader.GetLength()) {
        int nNext = strHeader.Find('\x07', nStart);
        if (nNext < 0)
            nNext = strHeader.GetLength();
        CString strField = strHeader.Mid(nStart, nNext - nStart);
        int nValue = strField.Find('\x06');
        // For "12", 0x06, " 8 " the separator is found at 2, so tag 12 gets "8". A field starting
        // with 0x06, or a tag such as "12a", is dropped.
        if (nValue > 0) {
            CString strTag = strField.Left(nValue);
            char* pEnd = NULL;
            long nTag = std::strtol(strTag, &pEnd, 10);
            if (pEnd != NULL && *pEnd == '\0') {
                CString strVal = strField.Mid(nValue + 1);
                strVal.Trim();
                pHeader->AddField(static_cast<int>(nTag), strVal);
            }
        }
        nStart = nNext + 1;
    }
    if (pHeader->IsEmpty()) {
        delete pHeader;
        return NULL;
    }
    return pHeader;
}
