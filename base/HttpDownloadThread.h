// One download on a worker thread of its own that the owner can stop. The
// worker reports its end to the notify window (4 failed, 5 done) unless it
// was stopped; a stopped download keeps its temporary file.
#pragma once

#include "base/HttpFetcher.h"

class CHttpDownloadThread : public CHttpFetcher {
public:
    CHttpDownloadThread();
    ~CHttpDownloadThread() override;

    BOOL SetParams(LPCTSTR lpszUrl, LPCTSTR lpszPath, int nOption);
    // FALSE without a URL or path, or while a worker runs.
    BOOL Start();
    // Sets the stop flag and joins the worker: curl's progress callback ends
    // the transfer within a second; a later end is logged and waited for.
    void Stop();
    BOOL IsRunning();
    BOOL IsStopped() override;

private:
    static DWORD WINAPI ThreadProc(LPVOID pParam);
    void HttpDownload();
    void Join();

    HANDLE m_hThread;
    CLockedValue m_stop;
    CLockedValue m_running;
    CString m_strNextUrl;
    CString m_strNextPath;
    int m_nOption;
};
