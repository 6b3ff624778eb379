#include "tools/HistScheduleDlg.h"

#include "outside/MULog/MULog.h"
#include "tools/HistScheduler.h"

namespace {
const CMULog s_log;
}

CHistScheduleDlg::CHistScheduleDlg(CWnd* pParent) : CDialog(IDD, pParent), m_bWorking(FALSE) {}

CHistScheduleDlg::~CHistScheduleDlg() = default;

BOOL CHistScheduleDlg::StartScheduler()
{
    if (m_pScheduler == NULL) {
        m_pScheduler = std::make_unique<CHistScheduler>();
        if (!m_pScheduler->Load()) {
            s_log(MULOG_LEVEL_ERROR).Write("CHistScheduleDlg HistData Scheduler Init Fail");
            return FALSE;
        }
    }
    m_bWorking = TRUE;
    s_log(MULOG_LEVEL_SUMMARY).Write("HistData Scheduler Start");
    return TRUE;
}

void CHistScheduleDlg::StopScheduler()
{
    if (m_pScheduler == NULL || !m_bWorking)
        return;
    m_bWorking = FALSE;
    s_log(MULOG_LEVEL_SUMMARY).Write("HistData Scheduler Stop");
}

// Work stopped by a lost connection stays stopped: the schedule is only
// read again, and the next connection starts it.
void CHistScheduleDlg::ReloadScheduler(const CString&)
{
    if (m_pScheduler == NULL)
        return;
    const BOOL bWorked = m_bWorking;
    m_bWorking = FALSE;
    m_pScheduler->Load();
    m_bWorking = bWorked;
    s_log(MULOG_LEVEL_TRACE).Write("CHistScheduleDlg::ReloadScheduler - the schedule is read again");
}
