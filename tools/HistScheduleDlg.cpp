#include "tools/HistScheduleDlg.h"

#include "outside/MULog/MULog.h"

namespace {
const CMULog s_log;
}

CHistScheduleDlg::CHistScheduleDlg(CWnd* pParent) : CDialog(IDD, pParent), m_bWorking(FALSE) {}

void CHistScheduleDlg::ReloadScheduler(const CString&)
{
    if (!m_bWorking)
        return;
    StopWork();
    s_log(MULOG_LEVEL_TRACE).Write("CHistScheduleDlg::ReloadScheduler - the schedule is read again");
    ResumeWork();
}
