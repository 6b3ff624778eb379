// What the frame manager shows of the servers: connection states, the
// communication log's notices, the logout box and the last warning.
#include "frame/FrameMgr.h"

#include "app/MucMgr.h"
#include "servers/CommLogEntry.h"
#include "servers/CommLogStore.h"

namespace {
const UINT kLogoutCaption = 37067;
}

void CFrameMgr::ShowConnState(int, LPCTSTR lpszText)
{
    if (m_trayIcon.GetSafeHwnd() != NULL) {
        CString strTip = LoadResString(0xE000);
        if (lpszText != NULL && *lpszText != '\0')
            strTip += CString(" ") + lpszText;
        m_trayIcon.SetTooltipText(strTip);
    }
}

BOOL CFrameMgr::AddNotice(int nList, LPCTSTR lpszText, int nValue)
{
    CCommLogEntry entry;
    entry.m_nCommLogType = nList != 0 ? 1 : 0;
    entry.m_time = COleDateTime::GetCurrentTime();
    entry.m_strDesc = lpszText != NULL ? lpszText : "";
    entry.m_nValue = nValue;
    CPtrArray entries;
    entries.Add(&entry);
    SaveCommLog(entry.m_nCommLogType, entries);
    return TRUE;
}

BOOL CFrameMgr::ShowPopupLogout(LPCTSTR lpszText)
{
    ::MessageBox(GetSafeHwnd(), lpszText, LoadResString(kLogoutCaption), MB_OK | MB_ICONINFORMATION | MB_TOPMOST);
    return TRUE;
}

BOOL CFrameMgr::IsLoginDlgActive(BOOL bActivate)
{
    auto* pDialog = dynamic_cast<CWnd*>(m_pPendingDialog);
    if (pDialog == NULL || !::IsWindow(pDialog->GetSafeHwnd()))
        return FALSE;
    if (bActivate)
        pDialog->SetForegroundWindow();
    return TRUE;
}
