// Settings under root\Software\<registry key>\<profile name>\<section>, the
// key and profile names taken from the application object when the caller
// set none. Reads open keys without creating them; writes create them.
#pragma once

#include "platform/core/Map.h"
#include "platform/core/String.h"
#include "platform/core/StringArray.h"
#include "platform/core/LastError.h"
#include "platform/kernel/Registry.h"

class CXTRegistryManager {
public:
    explicit CXTRegistryManager(HKEY hKeyBase = HKEY_CURRENT_USER);
    virtual ~CXTRegistryManager();
    CXTRegistryManager(const CXTRegistryManager&) = delete;
    CXTRegistryManager& operator=(const CXTRegistryManager&) = delete;

    void SetRegistryKey(LPCTSTR lpszRegistryKey, LPCTSTR lpszProfileName);
    // Fills the names from the application object when either is missing;
    // TRUE when both are known.
    BOOL LoadAppNames();

    BOOL WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue);
    BOOL WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue);
    BOOL WriteProfileDword(LPCTSTR lpszSection, LPCTSTR lpszEntry, DWORD* pValue);
    UINT GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault);
    CString GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault);
    // FALSE, *pValue untouched, when the value is missing or not a DWORD.
    BOOL GetProfileDword(LPCTSTR lpszSection, LPCTSTR lpszEntry, DWORD* pValue);
    // The section's value names and types; the count, -1 when the section is missing.
    int EnumValues(LPCTSTR lpszSection, CMap<CString, LPCTSTR, DWORD, DWORD&>* pMapItems, CStringArray* pArrayNames);

    // Open keys the caller closes; NULL when a name is unknown or a key fails.
    virtual HKEY GetAppRegistryKey(REGSAM samDesired = KEY_READ | KEY_WRITE);
    virtual HKEY GetSectionKey(LPCTSTR lpszSection, REGSAM samDesired = KEY_READ | KEY_WRITE);

protected:
    HKEY m_hKeyBase;
    CString m_strRegistryKey;
    CString m_strProfileName;
};
