/*
 * Maps a window number and a mode to a registry key and opens it through CRegConfig. The user key
 * extends the machine key path by the application id, and a window key extends the user key, so a
 * change to GetMachineKeyPath moves all of them.
 */
#include "base/AppRegConfig.h"

#include "base/AppContext.h"

CString CAppRegConfig::GetMachineKeyPath()
{
    IAppContext* pApp = GetAppContext();
    CString strPath;
    strPath.Format("Software\\%s\\%s", pApp != NULL ? (LPCTSTR)pApp->GetRegCompanyName() : "",
        pApp != NULL ? (LPCTSTR)pApp->GetRegProductName() : "");
    return strPath;
}

CString CAppRegConfig::GetUserKeyPath()
{
    CString strPath;
    strPath.Format("%s\\%s", (LPCTSTR)GetMachineKeyPath(), (LPCTSTR)GetAppId());
    return strPath;
}

BOOL CAppRegConfig::Init(int nWindow, int nMode)
{
    // The two special numbers ignore nMode and leave m_strKeyPath as it was; only a window key is
    // recorded there.
    if (nWindow == -2)
        return CRegConfig::Init(HKEY_LOCAL_MACHINE, GetMachineKeyPath());
    if (nWindow == -1)
        return CRegConfig::Init(HKEY_CURRENT_USER, GetUserKeyPath());
    CString strPath;
    // Window 3 gives "<user key>\\3" in mode 0 and "<user key>\\3-Simple" in mode 1.
    if (nMode == 0)
        strPath.Format("%s\\%d", (LPCTSTR)GetUserKeyPath(), nWindow);
    else if (nMode == 1)
        strPath.Format("%s\\%d-%s", (LPCTSTR)GetUserKeyPath(), nWindow, "Simple");
    else
        return FALSE;
    m_strKeyPath = strPath;
    return CRegConfig::Init(HKEY_CURRENT_USER, strPath);
}

BOOL CAppRegConfig::SaveString(LPCTSTR lpszSection, LPCTSTR lpszKey, LPCTSTR lpszValue)
{
    // The type of the value picks the Save overload, text here and a number in SaveInt.
    return Save(lpszSection, lpszKey, lpszValue);
}

BOOL CAppRegConfig::SaveInt(LPCTSTR lpszSection, LPCTSTR lpszKey, int nValue)
{
    return Save(lpszSection, lpszKey, nValue);
}

CString CAppRegConfig::LoadString(LPCTSTR lpszSection, LPCTSTR lpszKey, LPCTSTR lpszDefault)
{
    return Load(lpszSection, lpszKey, lpszDefault);
}

int CAppRegConfig::LoadInt(LPCTSTR lpszSection, LPCTSTR lpszKey, int nDefault)
{
    return Load(lpszSection, lpszKey, nDefault);
}
