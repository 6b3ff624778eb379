// The browser view's fetches: one worker thread per view that reads http and
// https through libcurl (certificates checked, a bounded count of redirects,
// a time limit and a size limit) and file addresses from disk, and hands each
// answer back by posting a message to the view's window. Cookies of the
// session's store go with each request; the server's new ones go into it.
#pragma once

#include "platform/core/String.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

struct CHtmlFetchResult {
    UINT nSerial = 0;
    int nKind = 0;
    CString strUrl;
    // Where the last redirect led.
    CString strFinalUrl;
    // The HTTP status, 200 for a file read; 0 when no answer came.
    long nStatus = 0;
    CString strContentType;
    std::string body;
    // Empty on success: why the answer is not there.
    CString strError;
    BOOL IsOk() const { return strError.IsEmpty(); }
};

class CHtmlFetcher {
public:
    CHtmlFetcher();
    ~CHtmlFetcher();
    CHtmlFetcher(const CHtmlFetcher&) = delete;
    CHtmlFetcher& operator=(const CHtmlFetcher&) = delete;

    void SetLimits(DWORD dwTimeoutMs, size_t nMaxBytes);
    DWORD GetTimeout() const { return m_dwTimeoutMs; }
    size_t GetMaxBytes() const { return m_nMaxBytes; }
    // Certificates trusted besides the system's, as a PEM file.
    void SetCAFile(const CString& strPath);

    // Each finished fetch posts NMSG to HWND; TakeResult then gives it.
    // HEADERS are "Name: value" lines ended by CR LF. Starts the worker
    // on the first call. A BODY is posted to an http address. The answer's
    // serial.
    UINT Queue(HWND hWnd, UINT nMsg, const CString& strUrl, const CString& strHeaders, int nKind,
        const std::string& body = std::string());
    // Drops what waits and stops the fetch under way (whose answer is not
    // posted).
    void CancelAll();
    BOOL TakeResult(CHtmlFetchResult& result);
    BOOL IsBusy();
    // Ends the worker and waits for it.
    void Stop();

    static const int kMaxRedirects = 5;

private:
    struct Job {
        UINT nSerial;
        int nKind;
        HWND hWnd;
        UINT nMsg;
        CString strUrl;
        CString strHeaders;
        UINT nGeneration;
        std::string body;
    };

    void Run();
    void Fetch(const Job& job, CHtmlFetchResult& result);
    void FetchFile(const CString& strUrl, CHtmlFetchResult& result);
    void FetchHttp(const Job& job, CHtmlFetchResult& result);
    static size_t OnBody(char* pData, size_t nSize, size_t nCount, void* pUser);
    static size_t OnHeader(char* pData, size_t nSize, size_t nCount, void* pUser);
    static int OnProgress(void* pUser, long long, long long, long long, long long);

    std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    std::deque<CHtmlFetchResult> m_results;
    std::thread m_thread;
    bool m_bStop = false;
    bool m_bRunning = false;
    // Raised by CancelAll: the fetch under way and the jobs queued before it are dropped.
    UINT m_nGeneration = 0;
    UINT m_nSerial = 0;
    DWORD m_dwTimeoutMs;
    size_t m_nMaxBytes;
    CString m_strCAFile;
};
