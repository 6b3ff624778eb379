#include "outside/MuAlert/MuAlertMgr.h"

CMuAlertMgr::CMuAlertMgr(BOOL)
{
}

CMuAlertMgr::~CMuAlertMgr()
{
    Fini();
}

BOOL CMuAlertMgr::Init(LPCTSTR lpszDataFolder, LPCTSTR lpszAppID, CWnd*, LPCTSTR lpszSoundFolder)
{
    if (lpszDataFolder == NULL || *lpszDataFolder == '\0' || lpszAppID == NULL || *lpszAppID == '\0')
        return FALSE;
    m_strDataFolder = lpszDataFolder;
    m_strSoundFolder = lpszSoundFolder != NULL ? lpszSoundFolder : "";
    m_bInit = TRUE;
    return TRUE;
}

void CMuAlertMgr::Fini()
{
    m_bInit = FALSE;
}

LRESULT CMuAlertMgr::OnZNSDataNotify(WPARAM, LPARAM)
{
    return 0;
}

BOOL CMuAlertMgr::SetKWAlertConditionInfo(LPCTSTR lpszInfo)
{
    if (!m_bInit)
        return FALSE;
    m_strConditionInfo = lpszInfo != NULL ? lpszInfo : "";
    return TRUE;
}

CStockKey* CMuAlertMgr::GetNewStockKey()
{
    return NULL;
}

void CMuAlertMgr::OrderFromAlert(CString, char, double, int)
{
}
