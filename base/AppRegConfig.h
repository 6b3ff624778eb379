// A registry configuration store on one of the program's keys: -2 the
// machine-wide product key, -1 the user's product key, n a main window's.
#pragma once

#include "outside/muUtil/RegConfig.h"

class CAppRegConfig : public CRegConfig {
public:
    CAppRegConfig() = default;

    // Mode 0: the window's key "<user key>\n"; mode 1 "<user key>\n-Simple";
    // any other mode opens nothing.
    BOOL Init(int nWindow, int nMode);

    BOOL SaveString(LPCTSTR lpszSection, LPCTSTR lpszKey, LPCTSTR lpszValue);
    BOOL SaveInt(LPCTSTR lpszSection, LPCTSTR lpszKey, int nValue);
    CString LoadString(LPCTSTR lpszSection, LPCTSTR lpszKey, LPCTSTR lpszDefault);
    int LoadInt(LPCTSTR lpszSection, LPCTSTR lpszKey, int nDefault);

    void SetKeyPath(const CString& strPath) { m_strKeyPath = strPath; }
    const CString& GetKeyPath() const { return m_strKeyPath; }

    // "Software\<company>\<product>" and that plus "\<application id>".
    static CString GetMachineKeyPath();
    static CString GetUserKeyPath();

private:
    CString m_strKeyPath;
};

// The machine-wide product key (-2) and the user's product key (-1), which
// the application object keeps.
CAppRegConfig* GetMachineRegConfig();
CAppRegConfig* GetUserRegConfig();
