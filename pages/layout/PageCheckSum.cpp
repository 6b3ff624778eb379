#include "pages/layout/PageCheckSum.h"

CString ComputePageCheckSum(const CString& strXml)
{
    int nStart = strXml.Find('>');
    if (nStart < 0)
        return CString();
    const char* p = static_cast<LPCTSTR>(strXml) + nStart + 1;
    DWORD dwSum = 0;
    int k = 0;
    for (; *p != '\0'; p++) {
        char c = *p;
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '"' || c == '\'')
            continue;
        DWORD dwValue = static_cast<DWORD>(static_cast<int>(static_cast<signed char>(c)));
        dwSum ^= dwValue << (8 * (k % 4));
        k++;
    }
    CString strSum;
    strSum.Format("%04x", dwSum);
    return strSum;
}
