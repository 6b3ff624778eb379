// One open registry key: the installation set-up copies key trees with it and
// reads and writes single values. Every call but Open fails while it is closed;
// the last registry result stays readable for the caller's log.
#pragma once

#include "platform/afx.h"

class CRegistryKey {
public:
    CRegistryKey(HKEY hParent, LPCTSTR lpszSubKey, REGSAM samDesired = KEY_ALL_ACCESS, BOOL bCreate = FALSE,
        DWORD dwOptions = REG_OPTION_NON_VOLATILE, LPSECURITY_ATTRIBUTES lpSecurity = NULL,
        LPDWORD lpdwDisposition = NULL);
    virtual ~CRegistryKey();
    CRegistryKey(const CRegistryKey&) = delete;
    CRegistryKey& operator=(const CRegistryKey&) = delete;

    // Opens the key, or with bCreate makes it when opening failed; an opened
    // key reports REG_OPENED_EXISTING_KEY.
    BOOL Open(HKEY hParent, LPCTSTR lpszSubKey, REGSAM samDesired = KEY_ALL_ACCESS, BOOL bCreate = FALSE,
        DWORD dwOptions = REG_OPTION_NON_VOLATILE, LPSECURITY_ATTRIBUTES lpSecurity = NULL,
        LPDWORD lpdwDisposition = NULL);
    void Close();

    BOOL QueryValue(LPCTSTR lpszName, LPBYTE pData, LPDWORD pcbData, LPDWORD pdwType = NULL);
    BOOL SetValue(LPCTSTR lpszName, const BYTE* pData, DWORD cbData, DWORD dwType);
    BOOL EnumKey(DWORD dwIndex, LPTSTR lpszName, LPDWORD pcchName);
    BOOL EnumValue(DWORD dwIndex, LPTSTR lpszName, LPDWORD pcchName, LPDWORD pdwType, LPBYTE pData, LPDWORD pcbData);
    BOOL QueryInfo(LPTSTR lpszClass, LPDWORD pcchClass, LPDWORD pcSubKeys, LPDWORD pcchMaxSubKey,
        LPDWORD pcchMaxClass, LPDWORD pcValues, LPDWORD pcchMaxValueName, LPDWORD pcbMaxValueData,
        LPDWORD pcbSecurityDescriptor, PFILETIME pftLastWrite);
    // 0 when it cannot be read.
    DWORD GetSubKeyCount();
    // -1 when it cannot be read.
    int GetValueCount();
    // With bRecursive the sub-keys go first; TRUE only when the whole tree
    // went, and the object is then closed.
    BOOL DeleteKey(BOOL bRecursive);

    HKEY GetHandle() const { return m_bOpen ? m_hKey : NULL; }
    BOOL IsOpen() const { return m_bOpen; }
    LONG GetLastError() const { return m_lLastError; }

private:
    BOOL Keep(LONG lResult);

    HKEY m_hKey;
    BOOL m_bOpen;
    LONG m_lLastError;
};
