#include "html/DownloadRunDlg.h"

#include "outside/MULog/MULog.h"
#include "platform/kernel/Error.h"
#include "platform/kernel/KernelObject.h"
#include "platform/kernel/Process.h"
#include "platform/kernel/Sync.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

const CMULog s_log;

const int kStatusText = 1141;
const int kProgressBar = 1262;
const UINT kIdsFailed = 36073;
const UINT kIdsDone = 36074;
const UINT kIdsAskRun = 36078;
const DWORD kStartWaitMs = 5000;

enum {
    kNotifyTotal = 2,
    kNotifyProgress = 3,
    kNotifyFailed = 4,
    kNotifyDone = 5,
};

CString Resource(UINT nID)
{
    CString strText;
    strText.LoadString(nID);
    return strText;
}

} // namespace

BEGIN_MESSAGE_MAP(CDownloadRunDlg, CDialog)
    ON_MESSAGE(WM_HTTP_DOWNLOAD_NOTIFY, OnDownloadNotify)
END_MESSAGE_MAP()

CDownloadRunDlg::CDownloadRunDlg(CWnd* pParent)
    : CDialog(IDD, pParent)
    , m_pParentWnd(pParent)
{
}

CDownloadRunDlg::CDownloadRunDlg(int nTotal, CWnd* pParent)
    : CDialog(IDD, pParent)
    , m_nTotal(nTotal)
    , m_pParentWnd(pParent)
{
}

CDownloadRunDlg::~CDownloadRunDlg()
{
    m_worker.Stop();
    m_worker.Close();
}

void CDownloadRunDlg::SetSource(const CString& strAddress, const CString& strPath)
{
    m_strAddress = strAddress;
    m_strPath = strPath;
}

void CDownloadRunDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kProgressBar, m_progress);
}

BOOL CDownloadRunDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_progress.SetRange(0, 100);
    StartDownload(m_strPath, m_strAddress);
    return TRUE;
}

BOOL CDownloadRunDlg::StartDownload(const CString& strPath, const CString& strAddress)
{
    if (strPath.IsEmpty() || strAddress.IsEmpty() || m_worker.IsRunning())
        return FALSE;
    m_bFailed = FALSE;
    m_worker.SetParams(strAddress, strPath, 1);
    m_worker.SetNotifyWnd(GetSafeHwnd());
    m_worker.Open();
    return m_worker.Start();
}

LRESULT CDownloadRunDlg::OnDownloadNotify(WPARAM wParam, LPARAM lParam)
{
    switch (wParam) {
    case kNotifyTotal:
        m_nTotal = static_cast<int>(lParam);
        ShowPercent(0);
        break;
    case kNotifyProgress:
        ShowPercent(static_cast<int>(lParam));
        break;
    case kNotifyFailed:
        m_bFailed = TRUE;
        SetDlgItemText(kStatusText, Resource(kIdsFailed));
        PostMessage(WM_COMMAND, IDCANCEL, 0);
        break;
    case kNotifyDone:
        SetDlgItemText(kStatusText, Resource(kIdsDone));
        if (CWnd* pCancel = GetDlgItem(IDCANCEL))
            pCancel->EnableWindow(FALSE);
        PostMessage(WM_COMMAND, IDOK, 0);
        break;
    default:
        break;
    }
    return 1;
}

void CDownloadRunDlg::ShowPercent(int nBytes)
{
    if (m_progress.GetSafeHwnd() == NULL)
        return;
    int nPercent = m_nTotal > 0 ? static_cast<int>(nBytes * 100.0 / m_nTotal) : 0;
    nPercent = std::clamp(nPercent, 0, 100);
    m_progress.SetPos(nPercent);
    CString strText;
    GetDlgItemText(kStatusText, strText);
    int nColon = strText.Find(':');
    if (nColon > 0)
        strText = strText.Left(nColon);
    CString strShown;
    strShown.Format("%s: %d%s", strText.GetString(), nPercent, "%");
    SetDlgItemText(kStatusText, strShown);
}

BOOL CDownloadRunDlg::RunDownloadedFile()
{
    if (m_strPath.IsEmpty())
        return TRUE;
    CString strName = m_strPath.Mid(m_strPath.ReverseFind('/') + 1);
    CString strAsk;
    strAsk.Format(Resource(kIdsAskRun), strName.GetString(), m_strAddress.GetString());
    if (MessageBox(strAsk, NULL, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return FALSE;
    STARTUPINFO si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    if (!::CreateProcess(m_strPath, NULL, NULL, NULL, FALSE, CREATE_DEFAULT_ERROR_MODE, NULL, NULL, &si, &pi)) {
        s_log(MULOG_LEVEL_ERROR).Write("CDownloadRunDlg::RunDownloadedFile() - cannot start [%s]", strName.GetString());
        return TRUE;
    }
    ::WaitForSingleObject(pi.hProcess, kStartWaitMs);
    DWORD dwExit = STILL_ACTIVE;
    while (::GetExitCodeProcess(pi.hProcess, &dwExit) && dwExit == STILL_ACTIVE)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ::CloseHandle(pi.hThread);
    ::CloseHandle(pi.hProcess);
    return TRUE;
}

void CDownloadRunDlg::OnOK()
{
    if (!RunDownloadedFile()) {
        EndDialog(IDCANCEL);
        return;
    }
    CDialog::OnOK();
}

void CDownloadRunDlg::OnCancel()
{
    if (m_worker.IsRunning()) {
        m_worker.Stop();
        m_worker.Close();
    }
    CDialog::OnCancel();
}
