#include "frame/FrameKeyMigration.h"

#include <vector>

namespace {
const char kSkippedSubkey[] = "Setting";
const DWORD kMaxValueBytes = 64 * 1024;
}

BOOL CFrameKeyMigration::Run(HKEY hRoot, const CString& strOldPath, const CString& strNewPath)
{
    HKEY hOld = NULL;
    if (::RegOpenKeyEx(hRoot, strOldPath, 0, KEY_READ, &hOld) != ERROR_SUCCESS)
        return FALSE;
    ::RegCloseKey(hOld);
    // A tree that did not arrive whole stays, so that the next start tries again.
    if (!CopyBranch(hRoot, strOldPath, strNewPath))
        return FALSE;
    return ::RegDeleteTree(hRoot, strOldPath) == ERROR_SUCCESS;
}

BOOL CFrameKeyMigration::CopyBranch(HKEY hRoot, const CString& strOldPath, const CString& strNewPath)
{
    HKEY hOld = NULL;
    if (::RegOpenKeyEx(hRoot, strOldPath, 0, KEY_READ, &hOld) != ERROR_SUCCESS)
        return FALSE;
    BOOL bComplete = CopyValues(hOld, hRoot, strNewPath);
    std::vector<CString> subkeys;
    char szName[256];
    for (DWORD i = 0;; ++i) {
        DWORD cchName = sizeof(szName);
        LSTATUS status = ::RegEnumKeyEx(hOld, i, szName, &cchName, NULL, NULL, NULL, NULL);
        if (status == ERROR_NO_MORE_ITEMS)
            break;
        if (status != ERROR_SUCCESS)
            bComplete = FALSE;
        else if (CString(szName).CompareNoCase(kSkippedSubkey) != 0)
            subkeys.push_back(szName);
    }
    ::RegCloseKey(hOld);
    for (const CString& strName : subkeys)
        if (!CopyBranch(hRoot, strOldPath + "\\" + strName, strNewPath + "\\" + strName))
            bComplete = FALSE;
    return bComplete;
}

// Only texts and numbers move; a value of another kind would be lost with the
// old tree, so it keeps the tree.
BOOL CFrameKeyMigration::CopyValues(HKEY hOld, HKEY hRoot, const CString& strNewPath)
{
    HKEY hNew = NULL;
    BOOL bComplete = TRUE;
    std::vector<BYTE> data(kMaxValueBytes);
    char szName[256];
    for (DWORD i = 0;; ++i) {
        DWORD cchName = sizeof(szName);
        DWORD dwType = 0;
        DWORD cbData = kMaxValueBytes;
        LSTATUS status = ::RegEnumValue(hOld, i, szName, &cchName, NULL, &dwType, data.data(), &cbData);
        if (status == ERROR_NO_MORE_ITEMS)
            break;
        if (status != ERROR_SUCCESS || (dwType != REG_SZ && dwType != REG_DWORD)) {
            bComplete = FALSE;
            continue;
        }
        if (hNew == NULL
            && ::RegCreateKeyEx(hRoot, strNewPath, 0, NULL, 0, KEY_WRITE, NULL, &hNew, NULL) != ERROR_SUCCESS) {
            hNew = NULL;
            bComplete = FALSE;
            continue;
        }
        if (::RegSetValueEx(hNew, szName, 0, dwType, data.data(), cbData) != ERROR_SUCCESS)
            bComplete = FALSE;
    }
    if (hNew != NULL)
        ::RegCloseKey(hNew);
    return bComplete;
}
