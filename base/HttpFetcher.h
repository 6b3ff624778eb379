// Fetches one file over HTTP or HTTPS into a target path: through a
// temporary "<target>.qv!" that survives an interruption and is resumed with
// a byte range, skipped when the target already matches the server's copy,
// paced to a bit rate, optionally with a backup of the replaced target,
// progress messages and the package header in front. Nothing is put in place
// unless its SHA-256 matches the one the offer named.
#pragma once

#include "base/HttpClient.h"
#include "base/LockedValue.h"
#include "base/Sha256.h"
#include "base/UpgradeInfo.h"


#include <chrono>

// wParam 1 the server copy's time (UTC seconds), 2 the total length, 3 the
// bytes present; 4 a worker's download failed, 5 it succeeded.
#define WM_HTTP_DOWNLOAD_NOTIFY (WM_USER + 424)

class CFile;

class CHttpFetcher : public CHttpClient {
public:
    CHttpFetcher();
    virtual ~CHttpFetcher();

    // The caller owns the header and keeps it alive during downloads.
    void SetPackageHeader(UpgradeInfo* pHeader) { m_pPriHdr = pHeader; }
    UpgradeInfo* GetPackageHeader() const { return m_pPriHdr; }
    // Made when missing; FALSE for an empty text or a folder that cannot be made.
    BOOL SetBackupFolder(LPCTSTR lpszFolder);
    // NULL unless the handle names a window; what was stored.
    HWND SetNotifyWnd(HWND hWnd);
    HWND GetNotifyWnd() const { return m_hNotifyWnd; }
    // Kilobits per second: the pacing per 10240-byte chunk in ms, stored and
    // returned; -1 for 0, which keeps the old one.
    int SetRate(int nRate);
    int GetChunkInterval();
    // The payload's SHA-256 as 64 hex digits; a URL ending in
    // "#sha256=<hex>" names it too.
    void SetExpectedDigest(LPCTSTR lpszSha256) { m_strExpectedDigest = lpszSha256 != NULL ? lpszSha256 : ""; }

    // A failed installation is tried three times at most, this far apart
    // (10 s unless set), and given up sooner when stopped.
    void SetInstallRetryPause(DWORD dwMs) { m_dwInstallRetryMs = dwMs; }

    // 0 on success, when the target is current, and when stopped; -1 for a
    // bad argument, a URL that is not http or https, or a temporary file
    // that cannot be opened, positioned or written; -2 for a connection,
    // server or transfer failure, a digest that is missing or does not
    // match, and an installation that fails three times. nOption has no effect.
    int Download(LPCTSTR lpszUrl, LPCTSTR lpszPath, int nOption);
    // Polled once per chunk and while curl waits.
    virtual BOOL IsStopped() { return FALSE; }

    const CString& GetTempSaveFile() const { return m_sTempSaveFile; }
    DWORD GetPosition() const { return m_dwPosition; }
    DWORD GetTotal() const { return m_dwTotal; }

protected:
    BOOL OnHeadersDone() override;

private:
    static size_t OnFileBody(char* pData, size_t nSize, size_t nCount, void* pUser);
    static int OnProgress(void* pUser, long long, long long, long long, long long);

    BOOL OpenTempFile(BOOL bAfresh);
    void FinishHeader();
    BOOL HashExisting();
    BOOL DigestMatches();
    BOOL TargetMatchesDigest();
    CString ExpectedDigest() const;
    // Adds the file's bytes after the first nSkip to the digest.
    static BOOL HashFile(const CString& strPath, ULONGLONG nSkip, SHA256_CONTEXT* pContext);
    int InstallFile();
    int XferFile();
    void StampTarget();
    void BackUpTarget();
    void Post(WPARAM wParam, LPARAM lParam);
    void Pace(DWORD dwChunkStart);
    BOOL PauseUnlessStopped(DWORD dwMs);
    void CloseTempFile();

    CLockedValue m_chunkInterval;
    CString m_sTempSaveFile;
    CString m_sFileSave;
    CString m_strUrl;
    CString m_strBackupFolder;
    DWORD m_dwReceived;
    DWORD m_dwPosition;
    DWORD m_dwTotal;
    DWORD m_dwContentLength;
    BOOL m_bResumed;
    HWND m_hNotifyWnd;
    UpgradeInfo* m_pPriHdr;
    CString m_strExpectedDigest;

    // The current call.
    BOOL m_bRanged;
    BOOL m_bCurrent;
    BOOL m_bStopHit;
    int m_nResult;
    time_t m_tServer;
    CFile* m_pFile;
    DWORD m_dwChunkStart;
    DWORD m_dwSleepTotal;
    DWORD m_dwInstallRetryMs;
    long long m_llLastReceived;
    std::chrono::steady_clock::time_point m_lastByte;
    SHA256_CONTEXT m_sha;
};
