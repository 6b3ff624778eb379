#include "frame/CommLog.h"

#include "servers/CommLogEntry.h"
#include "servers/CommLogStore.h"
#include "platform/kernel/SingleLock.h"

CCommLog::CCommLog() : m_nPendingID(-1), m_bPendingText(FALSE) {}

// The channel dialogs come with the report control: until then the files
// are the log's only readers, and no entry is taken from here.
BOOL CCommLog::AddCommLogEntry(int nChannel, LPCTSTR pszText, int nValue)
{
    delete AddCommLogNotice(nChannel == 1 ? 1 : 0, pszText, nValue);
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
