#include "base/RegTreeCopy.h"

#include <cstring>
#include <vector>

CRegTreeCopy::CRegTreeCopy(HKEY hSrcRoot, LPCTSTR lpszSrcPath, HKEY hDstRoot, LPCTSTR lpszDstPath, LPCTSTR lpszExclude)
    : m_hSrcRoot(hSrcRoot)
    , m_strSrcPath(lpszSrcPath != NULL ? lpszSrcPath : "")
    , m_hDstRoot(hDstRoot)
    , m_strDstPath(lpszDstPath != NULL ? lpszDstPath : "")
    , m_strExclude(lpszExclude != NULL ? lpszExclude : "")
{
}

BOOL CRegTreeCopy::DestinationHasContent() const
{
    HKEY hKey = NULL;
    if (::RegOpenKeyEx(m_hDstRoot, m_strDstPath, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return FALSE;
    DWORD nSubKeys = 0, nValues = 0;
    LSTATUS nResult = ::RegQueryInfoKey(hKey, NULL, NULL, NULL, &nSubKeys, NULL, NULL, &nValues, NULL, NULL, NULL, NULL);
    ::RegCloseKey(hKey);
    return nResult == ERROR_SUCCESS && (nSubKeys > 0 || nValues > 0);
}

BOOL CRegTreeCopy::Copy(BOOL bDeleteSource)
{
    if (m_hSrcRoot == NULL || m_hDstRoot == NULL || m_strSrcPath.IsEmpty() || m_strDstPath.IsEmpty())
        return FALSE;
    if (DestinationHasContent())
        return TRUE;
    if (!CopyKey(m_strSrcPath))
        return FALSE;
    if (bDeleteSource) {
        int nCut = m_strSrcPath.ReverseFind('\\');
        if (nCut < 0) {
            DeleteRegTree(m_hSrcRoot, m_strSrcPath);
        } else {
            HKEY hParent = NULL;
            if (::RegOpenKeyEx(m_hSrcRoot, m_strSrcPath.Left(nCut), 0, KEY_ALL_ACCESS, &hParent) == ERROR_SUCCESS) {
                DeleteRegTree(hParent, m_strSrcPath.Mid(nCut + 1));
                ::RegCloseKey(hParent);
            }
        }
    }
    return TRUE;
}

// FALSE when a value of the branch did not reach the destination.
BOOL CRegTreeCopy::CopyKey(const CString& strPath)
{
    HKEY hKey = NULL;
    if (::RegOpenKeyEx(m_hSrcRoot, strPath, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return TRUE;
    BOOL bAllCopied = TRUE;
    DWORD nSubKeys = 0;
    std::vector<CString> subKeys;
    for (DWORD nIndex = 0;; ++nIndex) {
        char szName[1025] = {};
        DWORD cchName = sizeof(szName) - 1;
        if (::RegEnumKeyEx(hKey, nIndex, szName, &cchName, NULL, NULL, NULL, NULL) != ERROR_SUCCESS)
            break;
        ++nSubKeys;
        if (m_strExclude.IsEmpty() || m_strExclude.CompareNoCase(szName) != 0)
            subKeys.push_back(szName);
    }
    if (nSubKeys == 0) {
        for (DWORD nIndex = 0;; ++nIndex) {
            char szName[1025] = {};
            DWORD cchName = sizeof(szName) - 1;
            std::vector<BYTE> data(65536);
            DWORD cbData = static_cast<DWORD>(data.size() - 1);
            DWORD dwType = 0;
            LSTATUS nResult = ::RegEnumValue(hKey, nIndex, szName, &cchName, NULL, &dwType, data.data(), &cbData);
            if (nResult == ERROR_NO_MORE_ITEMS)
                break;
            if (nResult != ERROR_SUCCESS) {
                bAllCopied = FALSE;
                continue;
            }
            if (dwType == REG_SZ) {
                data[cbData] = 0;
                bAllCopied = WriteString(szName, reinterpret_cast<const char*>(data.data())) && bAllCopied;
            } else if (dwType == REG_DWORD && cbData >= sizeof(DWORD)) {
                DWORD dwValue = 0;
                memcpy(&dwValue, data.data(), sizeof(dwValue));
                bAllCopied = WriteDword(szName, dwValue) && bAllCopied;
            }
        }
    }
    ::RegCloseKey(hKey);
    for (const CString& strSub : subKeys) {
        CString strChild;
        strChild.Format("%s\\%s", strPath.GetString(), strSub.GetString());
        bAllCopied = CopyKey(strChild) && bAllCopied;
    }
    return bAllCopied;
}

BOOL CRegTreeCopy::WriteString(LPCTSTR lpszName, LPCTSTR lpszValue)
{
    HKEY hKey = NULL;
    if (::RegCreateKeyEx(m_hDstRoot, m_strDstPath, 0, NULL, REG_OPTION_NON_VOLATILE,
            KEY_READ | KEY_CREATE_SUB_KEY | KEY_SET_VALUE, NULL, &hKey, NULL) != ERROR_SUCCESS)
        return FALSE;
    LSTATUS nResult = ::RegSetValueEx(hKey, lpszName, 0, REG_SZ, reinterpret_cast<const BYTE*>(lpszValue),
        static_cast<DWORD>(strlen(lpszValue)));
    ::RegCloseKey(hKey);
    return nResult == ERROR_SUCCESS;
}

BOOL CRegTreeCopy::WriteDword(LPCTSTR lpszName, DWORD dwValue)
{
    HKEY hKey = NULL;
    if (::RegCreateKeyEx(m_hDstRoot, m_strDstPath, 0, NULL, REG_OPTION_NON_VOLATILE,
            KEY_READ | KEY_CREATE_SUB_KEY | KEY_SET_VALUE, NULL, &hKey, NULL) != ERROR_SUCCESS)
        return FALSE;
    LSTATUS nResult =
        ::RegSetValueEx(hKey, lpszName, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dwValue), sizeof(dwValue));
    ::RegCloseKey(hKey);
    return nResult == ERROR_SUCCESS;
}

void DeleteRegTree(HKEY hParent, LPCTSTR lpszName)
{
    if (hParent == NULL || lpszName == NULL || *lpszName == '\0')
        return;
    HKEY hKey = NULL;
    if (::RegOpenKeyEx(hParent, lpszName, 0, KEY_WRITE | KEY_ENUMERATE_SUB_KEYS, &hKey) != ERROR_SUCCESS)
        return;
    for (;;) {
        char szName[1025] = {};
        DWORD cchName = sizeof(szName) - 1;
        LSTATUS nResult = ::RegEnumKeyEx(hKey, 0, szName, &cchName, NULL, NULL, NULL, NULL);
        if (nResult != ERROR_SUCCESS)
            break;
        DeleteRegTree(hKey, szName);
        // A sub-key that cannot go would be enumerated forever.
        HKEY hCheck = NULL;
        if (::RegOpenKeyEx(hKey, szName, 0, KEY_READ, &hCheck) == ERROR_SUCCESS) {
            ::RegCloseKey(hCheck);
            break;
        }
    }
    ::RegCloseKey(hKey);
    ::RegDeleteKey(hParent, lpszName);
}
