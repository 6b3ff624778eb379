// Settings in one registry key: a section is a sub-key of it, a value a
// named value there. Numbers are REG_DWORD, texts REG_SZ.
#pragma once

#include "platform/afx.h"
#include "platform/kernel/Registry.h"

class CRegConfig {
public:
    CRegConfig() = default;
    virtual ~CRegConfig();
    CRegConfig(const CRegConfig&) = delete;
    CRegConfig& operator=(const CRegConfig&) = delete;

    // Opens (creating when it can) hRoot\lpszPath; a key that cannot be
    // created, such as one under a read-only machine store, is opened for
    // reading. FALSE when it can be neither.
    BOOL Init(HKEY hRoot, LPCTSTR lpszPath);
    void Close();
    BOOL IsOpen() const { return m_hKey != nullptr; }

    // The default when the store, the section or the value is missing or of
    // another kind; a number stored as text is read as a number, and back.
    int Load(LPCTSTR lpszSection, LPCTSTR lpszKey, int nDefault) const;
    CString Load(LPCTSTR lpszSection, LPCTSTR lpszKey, LPCTSTR lpszDefault) const;
    BOOL Save(LPCTSTR lpszSection, LPCTSTR lpszKey, int nValue);
    BOOL Save(LPCTSTR lpszSection, LPCTSTR lpszKey, LPCTSTR lpszValue);

private:
    HKEY OpenSection(LPCTSTR lpszSection, BOOL bWrite) const;
    BOOL SetValue(LPCTSTR lpszSection, LPCTSTR lpszKey, DWORD dwType, const BYTE* pData, DWORD cbData);

    HKEY m_hKey = nullptr;
    BOOL m_bWritable = FALSE;
};
