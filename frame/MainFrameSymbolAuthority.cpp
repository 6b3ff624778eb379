/*
 * Looks up the text that the login information's authority table holds for a symbol type and sub
 * type. GetSymbolAuthority fetches the table into a local buffer and leaves the search to
 * FindSymbolAuthority.
 */
#include "frame/MainFrame.h"

#include "outside/MUSProxy/MUSObj.h"

#include <cstdlib>

namespace {
const int kTableSize = 4096;
} // namespace

// Entries read "type,subtype:text" and are parted by semicolons. An exact match ends the search;
// failing that, the first entry of the same type stands in. With "1,0:AB;1,2:CD", type 1 gives CD
// for sub type 2 and AB for sub type 7, while type 3 gives FALSE and an empty string.
BOOL CMainFrame::FindSymbolAuthority(const CString& strTable, int nType, int nSubType, CString& str)
{
    str.Empty();
    BOOL bTypeFound = FALSE;
    int nStart = 0;
    while (nStart < strTable.GetLength()) {
        int nEnd = strTable.Find(';', nStart);
        if (nEnd < 0)
            nEnd = strTable.GetLength();
        const CString strEntry = strTable.Mid(nStart, nEnd - nStart);
        nStart = nEnd + 1;
        const int nColon = strEntry.Find(':');
        const int nComma = strEntry.Find(',');
        if (nColon < 0 || nComma < 0 || nComma > nColon)
            continue;
        if (atoi(strEntry.Left(nComma)) != nType)
            continue;
        const CString strKinds = strEntry.Mid(nColon + 1);
        if (atoi(strEntry.Mid(nComma + 1, nColon - nComma - 1)) == nSubType) {
            str = strKinds;
            return TRUE;
        }
        if (!bTypeFound) {
            bTypeFound = TRUE;
            str = strKinds;
        }
    }
    return bTypeFound;
}

int CMainFrame::GetSymbolAuthority(int nType, int nSubType, CString& str)
{
    char szTable[kTableSize] = {};
    str.Empty();
    // One byte is held back from the size, so the zeroed buffer still ends in a null when it is
    // filled to the limit.
    if (!MUSGetLoginInfo(LIF_SYMBOLAUTH, szTable, sizeof(szTable) - 1))
        return 0;
    return FindSymbolAuthority(szTable, nType, nSubType, str) ? 1 : 0;
}
