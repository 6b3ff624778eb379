#include "frame/CommLog.h"

#include "servers/CommLogDlg.h"
#include "servers/CommLogEntry.h"
#include "servers/CommLogStore.h"
#include "platform/kernel/SingleLock.h"

CCommLog::CCommLog() : m_pDialogs{NULL, NULL}, m_nPendingID(-1), m_bPendingText(FALSE) {}

void CCommLog::SetChannelDialog(int nChannel, CCommLogDlg* pDlg)
{
    m_pDialogs[nChannel != 0 ? 1 : 0] = pDlg;
}

BOOL CCommLog::AddCommLogEntry(int nChannel, LPCTSTR pszText, int nValue)
{
    CPtrArray entries;
    entries.Add(AddCommLogNotice(nChannel, pszText, nValue));
    CCommLogDlg* pDlg = m_pDialogs[nChannel != 0 ? 1 : 0];
    if (pDlg == NULL || !pDlg->AddEntries(entries))
        delete static_cast<CCommLogEntry*>(entries[0]);
    return TRUE;
}

void CCommLog::SetPendingCommLogText(int nID, const CString& strText)
{
    CSingleLock lock(&m_csPending, TRUE);
    if (nID == m_nPendingID)
        return;
    m_nPendingID = nID;
    m_strPendingText = strText;
    m_bPendingText = TRUE;
}

void CCommLog::FlushPendingCommLogText()
{
    CString strText;
    {
        CSingleLock lock(&m_csPending, TRUE);
        if (!m_bPendingText)
            return;
        strText = m_strPendingText;
        m_bPendingText = FALSE;
    }
    AddCommLogEntry(0, strText, 0);
}
