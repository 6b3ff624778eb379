// CWinApp's profile functions. After SetRegistryKey they keep their values under
// HKEY_CURRENT_USER\Software\<company>\<profile name>\<section> (strings as
// REG_SZ, ints as REG_DWORD, binary as REG_BINARY); before, in the INI file
// named by the profile name, binary as two letters 'A'-'P' per byte.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"

class CProfileStore {
public:
    // The INI file <appName>.ini until SetRegistryKey is called.
    explicit CProfileStore(LPCTSTR lpszAppName);

    // The profile name becomes the application's name, as in MFC.
    void SetRegistryKey(LPCTSTR lpszRegistryKey);
    void SetProfileName(LPCTSTR lpszProfileName) { m_profileName = lpszProfileName ? lpszProfileName : ""; }
    const CString& GetRegistryKey() const { return m_registryKey; }
    const CString& GetProfileName() const { return m_profileName; }
    BOOL UsesRegistry() const { return !m_registryKey.IsEmpty(); }

    // Open keys the caller closes with RegCloseKey; created when missing, as MFC does.
    HKEY GetAppRegistryKey() const;
    HKEY GetSectionKey(LPCTSTR lpszSection) const;

    CString GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault = NULL) const;
    UINT GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault) const;
    // *ppData is allocated with new[]; the caller deletes it with delete[].
    BOOL GetProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE* ppData, UINT* pBytes) const;
    // lpszEntry NULL deletes the section, lpszValue NULL the entry.
    BOOL WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue);
    BOOL WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue);
    BOOL WriteProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE pData, UINT nBytes);

private:
    CString m_appName;
    CString m_registryKey;
    CString m_profileName;
};
