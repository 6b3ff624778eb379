#include "tools/HistScheduleDlg.h"

#include "outside/MULog/MULog.h"
#include "tools/HistDownloadJob.h"
#include "tools/HistScheduler.h"

namespace {
const CMULog s_log;
}

BEGIN_MESSAGE_MAP(CHistScheduleDlg, CDialog)
    ON_WM_DESTROY()
    ON_MESSAGE(WM_REFRESH_PROGRESS, OnDownloadEnd)
    ON_MESSAGE(WM_HIST_PROGRESS, OnDownloadProgress)
END_MESSAGE_MAP()

CHistScheduleDlg::CHistScheduleDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

CHistScheduleDlg::~CHistScheduleDlg()
{
    if (m_pScheduler != NULL)
        m_pScheduler->StopThread();
}

BOOL CHistScheduleDlg::IsWorking() const
{
    return m_pScheduler != NULL && m_pScheduler->IsThreadRunning();
}

BOOL CHistScheduleDlg::StartScheduler()
{
    if (m_pScheduler == NULL) {
        m_pScheduler = std::make_unique<CHistScheduler>();
        if (!m_pScheduler->Load()) {
            s_log(MULOG_LEVEL_ERROR).Write("CHistScheduleDlg HistData Scheduler Init Fail");
            return FALSE;
        }
    }
    // The downloads report to the window, so it exists, hidden, before any starts.
    if (GetSafeHwnd() == NULL)
        Create(IDD, m_pParentWnd);
    m_pScheduler->SetOwner(GetSafeHwnd() != NULL ? this : NULL);
    if (!m_pScheduler->StartThread()) {
        s_log(MULOG_LEVEL_ERROR).Write("CHistScheduleDlg HistData Scheduler Start Fail");
        return FALSE;
    }
    s_log(MULOG_LEVEL_SUMMARY).Write("HistData Scheduler Start");
    return TRUE;
}

void CHistScheduleDlg::StopScheduler()
{
    if (m_pScheduler == NULL || !m_pScheduler->IsThreadRunning())
        return;
    m_pScheduler->StopThread();
    s_log(MULOG_LEVEL_SUMMARY).Write("HistData Scheduler Stop");
}

// Work stopped by a lost connection stays stopped: the schedule is only
// read again, and the next connection starts it.
void CHistScheduleDlg::ReloadScheduler(const CString&)
{
    if (m_pScheduler == NULL)
        return;
    const BOOL bWorked = m_pScheduler->IsThreadRunning();
    m_pScheduler->StopThread();
    m_pScheduler->Load();
    if (bWorked)
        m_pScheduler->StartThread();
    s_log(MULOG_LEVEL_TRACE).Write("CHistScheduleDlg::ReloadScheduler - the schedule is read again");
}

void CHistScheduleDlg::OnDestroy()
{
    if (m_pScheduler != NULL) {
        m_pScheduler->StopThread();
        m_pScheduler->SetOwner(NULL);
    }
    CDialog::OnDestroy();
}

// An end of a group the schedule no longer holds (it was read again) is dropped.
LRESULT CHistScheduleDlg::OnDownloadEnd(WPARAM, LPARAM lParam)
{
    CHistSchGroup* pGroup = reinterpret_cast<CHistSchGroup*>(lParam);
    if (m_pScheduler != NULL && m_pScheduler->HoldsGroup(pGroup))
        pGroup->EndJob();
    return 1;
}

LRESULT CHistScheduleDlg::OnDownloadProgress(WPARAM, LPARAM)
{
    return 1;
}
