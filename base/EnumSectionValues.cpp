/*
 * Lists a section's value names with EnumValues, then reads each one as text through
 * GetProfileString; the collected types are not used after the call.
 */
#include "base/EnumSectionValues.h"

int EnumSectionValues(CXTRegistryManager* pSettings, LPCTSTR lpszSection, CMapStringToString* pMap)
{
    if (pSettings == NULL)
        return -1;
    CMap<CString, LPCTSTR, DWORD, DWORD&> types(10);
    CStringArray names;
    int nCount = pSettings->EnumValues(lpszSection, &types, &names);
    if (nCount > 0 && pMap != NULL) {
        for (INT_PTR i = 0; i < names.GetSize(); ++i)
            pMap->SetAt(names[i], pSettings->GetProfileString(lpszSection, names[i], ""));
    }
    return nCount;
}
