/*
 * Wraps one registry handle and turns registry results into BOOL. The result of each registry call
 * goes through Keep, which records the code before reporting success. The value and enumeration
 * calls test m_bOpen first, so on a closed key they return FALSE and leave the recorded code as it
 * was. DeleteKey builds on the counting and enumeration calls and walks a tree by opening a child
 * object for each sub-key.
 */
#include "base/RegistryKey.h"

#include "platform/win32.h"

namespace {
// Registry key names have at most 255 characters, so a name and its terminator fit.
const DWORD kSubKeyNameChars = 260;
}

CRegistryKey::CRegistryKey(HKEY hParent, LPCTSTR lpszSubKey, REGSAM samDesired, BOOL bCreate, DWORD dwOptions,
    LPSECURITY_ATTRIBUTES lpSecurity, LPDWORD lpdwDisposition)
    : m_hKey(NULL)
    , m_bOpen(FALSE)
    , m_lLastError(ERROR_SUCCESS)
{
    Open(hParent, lpszSubKey, samDesired, bCreate, dwOptions, lpSecurity, lpdwDisposition);
}

CRegistryKey::~CRegistryKey()
{
    Close();
}

BOOL CRegistryKey::Keep(LONG lResult)
{
    m_lLastError = lResult;
    return lResult == ERROR_SUCCESS;
}

BOOL CRegistryKey::Open(HKEY hParent, LPCTSTR lpszSubKey, REGSAM samDesired, BOOL bCreate, DWORD dwOptions,
    LPSECURITY_ATTRIBUTES lpSecurity, LPDWORD lpdwDisposition)
{
    // A former key is closed first, so reusing the object leaks no handle; the result of the open
    // then replaces that of the close.
    Close();
    if (Keep(::RegOpenKeyEx(hParent, lpszSubKey, 0, samDesired, &m_hKey))) {
        m_bOpen = TRUE;
        if (lpdwDisposition != NULL)
            *lpdwDisposition = REG_OPENED_EXISTING_KEY;
    } else if (bCreate) {
        // Any failure to open leads here, not just a missing key, and the result of the create
        // replaces the recorded open error.
        m_hKey = NULL;
        m_bOpen = Keep(::RegCreateKeyEx(
            hParent, lpszSubKey, 0, NULL, dwOptions, samDesired, lpSecurity, &m_hKey, lpdwDisposition));
    }
    if (!m_bOpen)
        m_hKey = NULL;
    return m_bOpen;
}

void CRegistryKey::Close()
{
    // Closing an open key overwrites the recorded error, so a caller that wants the code of an
    // earlier call reads it before Close.
    if (m_bOpen)
        Keep(::RegCloseKey(m_hKey));
    m_hKey = NULL;
    m_bOpen = FALSE;
}

BOOL CRegistryKey::QueryValue(LPCTSTR lpszName, LPBYTE pData, LPDWORD pcbData, LPDWORD pdwType)
{
    return m_bOpen && Keep(::RegQueryValueEx(m_hKey, lpszName, NULL, pdwType, pData, pcbData));
}

BOOL CRegistryKey::SetValue(LPCTSTR lpszName, const BYTE* pData, DWORD cbData, DWORD dwType)
{
    return m_bOpen && Keep(::RegSetValueEx(m_hKey, lpszName, 0, dwType, pData, cbData));
}

BOOL CRegistryKey::EnumKey(DWORD dwIndex, LPTSTR lpszName, LPDWORD pcchName)
{
    return m_bOpen && Keep(::RegEnumKeyEx(m_hKey, dwIndex, lpszName, pcchName, NULL, NULL, NULL, NULL));
}

BOOL CRegistryKey::EnumValue(
    DWORD dwIndex, LPTSTR lpszName, LPDWORD pcchName, LPDWORD pdwType, LPBYTE pData, LPDWORD pcbData)
{
    return m_bOpen && Keep(::RegEnumValue(m_hKey, dwIndex, lpszName, pcchName, NULL, pdwType, pData, pcbData));
}

BOOL CRegistryKey::QueryInfo(LPTSTR lpszClass, LPDWORD pcchClass, LPDWORD pcSubKeys, LPDWORD pcchMaxSubKey,
    LPDWORD pcchMaxClass, LPDWORD pcValues, LPDWORD pcchMaxValueName, LPDWORD pcbMaxValueData,
    LPDWORD pcbSecurityDescriptor, PFILETIME pftLastWrite)
{
    return m_bOpen
        && Keep(::RegQueryInfoKey(m_hKey, lpszClass, pcchClass, NULL, pcSubKeys, pcchMaxSubKey, pcchMaxClass,
            pcValues, pcchMaxValueName, pcbMaxValueData, pcbSecurityDescriptor, pftLastWrite));
}

DWORD CRegistryKey::GetSubKeyCount()
{
    DWORD dwCount = 0;
    // A failed query looks like a key without sub-keys and so ends the loop in DeleteKey.
    if (!QueryInfo(NULL, NULL, &dwCount, NULL, NULL, NULL, NULL, NULL, NULL, NULL))
        return 0;
    return dwCount;
}

int CRegistryKey::GetValueCount()
{
    DWORD dwCount = 0;
    if (!QueryInfo(NULL, NULL, NULL, NULL, NULL, &dwCount, NULL, NULL, NULL, NULL))
        return -1;
    return static_cast<int>(dwCount);
}

BOOL CRegistryKey::DeleteKey(BOOL bRecursive)
{
    if (!m_bOpen)
        return FALSE;
    if (bRecursive) {
        // Each deletion shifts the rest down, so the next one is always at 0.
        while (GetSubKeyCount() > 0) {
            TCHAR szName[kSubKeyNameChars];
            DWORD cchName = kSubKeyNameChars;
            if (!EnumKey(0, szName, &cchName))
                return FALSE;
            // The child is opened, never created, and its destructor closes it at the end of each
            // pass, also on the early return.
            CRegistryKey child(m_hKey, szName, KEY_ALL_ACCESS, FALSE, REG_OPTION_NON_VOLATILE);
            if (!child.IsOpen() || !child.DeleteKey(TRUE)) {
                // The code is copied while the child still exists, so the error from the deepest
                // failing key travels up through every level.
                m_lLastError = child.GetLastError();
                return FALSE;
            }
        }
    }
    // The empty sub-key name makes the call delete the key behind the handle itself; the handle
    // still has to be closed afterwards.
    if (!Keep(::RegDeleteKey(m_hKey, "")))
        return FALSE;
    Close();
    return TRUE;
}
