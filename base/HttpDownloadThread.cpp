#include "base/HttpDownloadThread.h"

#include "base/JoinThread.h"
#include "outside/MULog/MULog.h"

namespace {
const CMULog s_log;
const DWORD kStopWaitMs = 5000;
}

CHttpDownloadThread::CHttpDownloadThread() : m_hThread(NULL), m_nOption(0) {}

CHttpDownloadThread::~CHttpDownloadThread()
{
    Stop();
}

BOOL CHttpDownloadThread::SetParams(LPCTSTR lpszUrl, LPCTSTR lpszPath, int nOption)
{
    if (lpszUrl == NULL || *lpszUrl == '\0' || lpszPath == NULL || *lpszPath == '\0')
        return FALSE;
    m_strNextUrl = lpszUrl;
    m_strNextPath = lpszPath;
    m_nOption = nOption;
    return TRUE;
}

BOOL CHttpDownloadThread::Start()
{
    if (m_strNextUrl.IsEmpty() || m_strNextPath.IsEmpty() || IsRunning())
        return FALSE;
    Join();
    m_stop.SetValue(0);
    m_running.SetValue(1);
    DWORD dwId = 0;
    m_hThread = ::CreateThread(NULL, 0, ThreadProc, this, 0, &dwId);
    if (m_hThread == NULL)
        m_running.SetValue(0);
    return m_hThread != NULL;
}

void CHttpDownloadThread::Join()
{
    JoinThread(m_hThread, kStopWaitMs, "CHttpDownloadThread::Stop() - the download did not end in %u ms");
}

void CHttpDownloadThread::Stop()
{
    s_log(MULOG_LEVEL_TRACE).Write("CHttpDownloadThread::Stop() - [Begin]");
    m_stop.SetValue(1);
    Join();
    s_log(MULOG_LEVEL_TRACE).Write("CHttpDownloadThread::Stop() - [End]");
}

BOOL CHttpDownloadThread::IsRunning()
{
    return m_running.GetValue() != 0;
}

BOOL CHttpDownloadThread::IsStopped()
{
    return m_stop.GetValue() != 0;
}

DWORD WINAPI CHttpDownloadThread::ThreadProc(LPVOID pParam)
{
    static_cast<CHttpDownloadThread*>(pParam)->HttpDownload();
    return 0;
}

void CHttpDownloadThread::HttpDownload()
{
    s_log(MULOG_LEVEL_TRACE).Write("CHttpDownloadThread::HttpDownload() - [Begin]");
    if (!IsStopped()) {
        int nResult = Download(m_strNextUrl, m_strNextPath, m_nOption);
        HWND hNotify = GetNotifyWnd();
        if (hNotify != NULL && !IsStopped())
            ::PostMessage(hNotify, WM_HTTP_DOWNLOAD_NOTIFY, nResult == 0 ? 5 : 4, 0);
    }
    m_running.SetValue(0);
}
