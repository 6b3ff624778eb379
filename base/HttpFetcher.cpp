#include "base/HttpFetcher.h"

#include "base/FileUtil.h"
#include "base/TimeCostLog.h"
#include "outside/MULog/MULog.h"

#include "platform/core/Curl.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
const CMULog s_log;
const DWORD kChunkBytes = 10240;
const UINT kCopyBlock = 1048576;
const int kInstallTries = 3;
const DWORD kDefaultInstallRetryMs = 10000;
const DWORD kPauseSliceMs = 100;
const time_t kCurrentSlackSeconds = 2;
const char kDigestMark[] = "#sha256=";

void CopyText(char* pField, size_t nSize, const CString& strText)
{
    std::memset(pField, 0, nSize);
    std::memcpy(pField, strText.GetString(), std::min(nSize - 1, static_cast<size_t>(strText.GetLength())));
}

BOOL ParseLength(const CString& strText, DWORD* pdwLength)
{
    if (strText.IsEmpty() || strText.SpanIncluding("0123456789") != strText)
        return FALSE;
    unsigned long long nValue = std::strtoull(strText, NULL, 10);
    if (nValue > 0xFFFFFFFFull)
        return FALSE;
    *pdwLength = static_cast<DWORD>(nValue);
    return TRUE;
}

// The file's name with the time before its last dot (or at its end).
CString InsertBeforeExtension(const CString& strName, const CString& strInsert)
{
    int nDot = strName.ReverseFind('.');
    return nDot < 0 ? strName + strInsert : strName.Left(nDot) + strInsert + strName.Mid(nDot);
}
}

CHttpFetcher::CHttpFetcher()
    : m_dwReceived(0)
    , m_dwPosition(0)
    , m_dwTotal(0)
    , m_dwContentLength(0)
    , m_bResumed(FALSE)
    , m_hNotifyWnd(NULL)
    , m_pPriHdr(NULL)
    , m_bRanged(FALSE)
    , m_bCurrent(FALSE)
    , m_bStopHit(FALSE)
    , m_nResult(0)
    , m_tServer(0)
    , m_pFile(NULL)
    , m_dwChunkStart(0)
    , m_dwSleepTotal(0)
    , m_dwInstallRetryMs(kDefaultInstallRetryMs)
    , m_llLastReceived(0)
{
    SetRate(10240);
}

CHttpFetcher::~CHttpFetcher()
{
    CloseTempFile();
}

BOOL CHttpFetcher::SetBackupFolder(LPCTSTR lpszFolder)
{
    CString strFolder = lpszFolder != NULL ? lpszFolder : "";
    if (strFolder.IsEmpty())
        return FALSE;
    if (strFolder.Right(1) != "\\" && strFolder.Right(1) != "/")
        strFolder += "\\";
    if (!IsDirectory(strFolder) && !::CreateDirectory(strFolder, NULL))
        return FALSE;
    m_strBackupFolder = strFolder;
    return TRUE;
}

HWND CHttpFetcher::SetNotifyWnd(HWND hWnd)
{
    m_hNotifyWnd = hWnd != NULL && ::IsWindow(hWnd) ? hWnd : NULL;
    return m_hNotifyWnd;
}

int CHttpFetcher::SetRate(int nRate)
{
    if (nRate <= 0)
        return -1;
    int nInterval = static_cast<int>(81920000LL / (static_cast<long long>(nRate) * 1024));
    m_chunkInterval.SetValue(nInterval);
    return nInterval;
}

int CHttpFetcher::GetChunkInterval()
{
    return m_chunkInterval.GetValue();
}

void CHttpFetcher::Post(WPARAM wParam, LPARAM lParam)
{
    if (m_hNotifyWnd != NULL)
        ::PostMessage(m_hNotifyWnd, WM_HTTP_DOWNLOAD_NOTIFY, wParam, lParam);
}

// Real time in slices, whatever a test does to the process clock.
BOOL CHttpFetcher::PauseUnlessStopped(DWORD dwMs)
{
    for (DWORD dwSlept = 0; dwSlept < dwMs;) {
        if (IsStopped())
            return FALSE;
        DWORD dwSlice = std::min(kPauseSliceMs, dwMs - dwSlept);
        ::Sleep(dwSlice);
        dwSlept += dwSlice;
    }
    return !IsStopped();
}

void CHttpFetcher::CloseTempFile()
{
    if (m_pFile == NULL)
        return;
    try {
        m_pFile->Close();
    } catch (CFileException* e) {
        e->Delete();
    }
    delete m_pFile;
    m_pFile = NULL;
}

BOOL CHttpFetcher::OpenTempFile(BOOL bAfresh)
{
    auto* pFile = new CFile;
    CFileException error;
    if (!pFile->Open(m_sTempSaveFile,
            CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite | CFile::shareDenyWrite | CFile::typeBinary,
            &error)) {
        delete pFile;
        return FALSE;
    }
    m_pFile = pFile;
    try {
        if (bAfresh)
            m_pFile->SetLength(0);
        if (m_pFile->GetLength() == 0 && m_pPriHdr != NULL) {
            m_pPriHdr->dwLength2 = m_dwTotal;
            CopyText(m_pPriHdr->szFileTime, sizeof m_pPriHdr->szFileTime, CTime(m_tServer).Format("%Y%m%d%H%M%S"));
            m_pFile->Write(m_pPriHdr, sizeof *m_pPriHdr);
        }
        if (m_bResumed)
            m_pFile->SeekToEnd();
    } catch (CFileException* e) {
        e->Delete();
        CloseTempFile();
        return FALSE;
    }
    return TRUE;
}

// The decisions that need the whole header block: whether the answer is a
// file to take, and where its bytes go.
BOOL CHttpFetcher::OnHeadersDone()
{
    m_nResult = -2;
    if (m_nStatus >= 400 && m_nStatus < 500 && m_bRanged)
        ::DeleteFile(m_sTempSaveFile);
    if (m_nStatus != 200 && m_nStatus != 206)
        return FALSE;
    CString strLength = GetResponseHeader("Content-Length");
    CString strModified = GetResponseHeader("Last-Modified");
    if (!ParseLength(strLength, &m_dwContentLength) || strModified.IsEmpty())
        return FALSE;
    // Last-Modified is UTC; a date curl cannot read counts as missing.
    m_tServer = CCurl::Getdate(strModified);
    if (m_tServer == -1)
        return FALSE;
    s_log(MULOG_LEVEL_TRACE).Write("CHttpFetcher::Download() - TIME_ZONE[End]");

    BOOL bAfresh = FALSE;
    if (!m_bRanged) {
        m_dwTotal = m_dwContentLength;
        bAfresh = TRUE;
    } else if (m_nStatus == 206) {
        if (0xFFFFFFFFull - m_dwPosition < m_dwContentLength)
            return FALSE;
        m_dwTotal = m_dwPosition + m_dwContentLength;
        m_bResumed = TRUE;
    } else {
        // The server sent the whole file.
        m_bResumed = FALSE;
        m_dwPosition = 0;
        m_dwTotal = m_dwContentLength;
        bAfresh = TRUE;
    }

    s_log(MULOG_LEVEL_TRACE).Write("CHttpFetcher::Download() - CFileStatus[Begin]");
    CFileStatus status;
    // A file in place counts as the server's copy only when its bytes are the offer's.
    BOOL bCurrent = CFile::GetStatus(m_sFileSave, status) && status.m_size == m_dwTotal
        && std::abs(static_cast<long long>(status.m_mtime.GetTime() - m_tServer)) <= kCurrentSlackSeconds
        && TargetMatchesDigest();
    s_log(MULOG_LEVEL_TRACE).Write("CHttpFetcher::Download() - CFileStatus[End]");
    if (bCurrent) {
        if (m_pPriHdr != NULL) {
            m_pPriHdr->dwLength2 = m_dwTotal;
            m_pPriHdr->dwLength = m_dwTotal;
            CopyText(m_pPriHdr->szFileTime, sizeof m_pPriHdr->szFileTime, CTime(m_tServer).Format("%Y%m%d%H%M%S"));
            CopyText(m_pPriHdr->szPath, sizeof m_pPriHdr->szPath, m_sFileSave);
            m_pPriHdr->dwState = PACKAGE_STATE_SETUP;
        }
        m_bCurrent = TRUE;
        m_nResult = 0;
        return FALSE;
    }
    // Nothing to read is a failed read at once.
    if (m_dwContentLength == 0)
        return FALSE;
    if (!OpenTempFile(bAfresh) || !HashExisting()) {
        m_nResult = -1;
        return FALSE;
    }
    Post(1, static_cast<LPARAM>(m_tServer));
    Post(2, static_cast<LPARAM>(m_dwTotal));
    Post(3, static_cast<LPARAM>(m_dwPosition));
    m_nResult = 0;
    m_dwChunkStart = ::GetTickCount();
    return TRUE;
}

void CHttpFetcher::Pace(DWORD dwChunkStart)
{
    int nInterval = m_chunkInterval.GetValue();
    int nElapsed = static_cast<int>(::GetTickCount() - dwChunkStart);
    // The rest of the chunk's share of time, so the rate is the one set.
    int nRest = nInterval - nElapsed;
    if (nRest > 0 && nRest < nInterval) {
        PauseUnlessStopped(static_cast<DWORD>(nRest));
        m_dwSleepTotal += static_cast<DWORD>(nRest);
    }
}

size_t CHttpFetcher::OnFileBody(char* pData, size_t nSize, size_t nCount, void* pUser)
{
    auto* pThis = static_cast<CHttpFetcher*>(pUser);
    size_t nBytes = nSize * nCount;
    if (pThis->m_pFile == NULL)
        return 0;
    if (pThis->m_dwReceived + nBytes > pThis->m_dwContentLength) {
        pThis->m_nResult = -2;
        return 0;
    }
    try {
        pThis->m_pFile->Write(pData, static_cast<UINT>(nBytes));
    } catch (CFileException* e) {
        e->Delete();
        pThis->m_nResult = -1;
        return 0;
    }
    Sha256Update(&pThis->m_sha, pData, nBytes);
    pThis->m_dwReceived += static_cast<DWORD>(nBytes);
    pThis->m_dwPosition += static_cast<DWORD>(nBytes);
    pThis->Post(3, static_cast<LPARAM>(pThis->m_dwPosition));
    if (pThis->IsStopped()) {
        pThis->m_bStopHit = TRUE;
        return 0;
    }
    pThis->Pace(pThis->m_dwChunkStart);
    pThis->m_dwChunkStart = ::GetTickCount();
    return nBytes;
}

int CHttpFetcher::OnProgress(void* pUser, long long, long long llReceived, long long, long long)
{
    auto* pThis = static_cast<CHttpFetcher*>(pUser);
    if (pThis->IsStopped()) {
        pThis->m_bStopHit = TRUE;
        return 1;
    }
    // A body that stops coming fails after the stall time; real time, so a
    // test that holds the process clock still holds no download.
    auto now = std::chrono::steady_clock::now();
    if (llReceived != pThis->m_llLastReceived) {
        pThis->m_llLastReceived = llReceived;
        pThis->m_lastByte = now;
    } else if (now - pThis->m_lastByte > std::chrono::milliseconds(pThis->m_dwStallMs)) {
        pThis->m_nResult = -2;
        return 1;
    }
    return 0;
}

void CHttpFetcher::FinishHeader()
{
    if (m_pPriHdr == NULL || m_pFile == NULL)
        return;
    m_pPriHdr->dwLength = m_dwPosition;
    if (m_dwPosition > 0)
        m_pPriHdr->dwState = PACKAGE_STATE_COMPLETE;
    try {
        m_pFile->SeekToBegin();
        m_pFile->Write(&m_pPriHdr->dwLength, sizeof m_pPriHdr->dwLength);
        m_pFile->SeekToEnd();
    } catch (CFileException* e) {
        e->Delete();
    }
}

// The bytes already in a resumed file count first.
BOOL CHttpFetcher::HashExisting()
{
    Sha256Init(&m_sha);
    return !m_bResumed || HashFile(m_sTempSaveFile, m_pPriHdr != NULL ? PACKAGE_HEADER_SIZE : 0, &m_sha);
}

BOOL CHttpFetcher::HashFile(const CString& strPath, ULONGLONG nSkip, SHA256_CONTEXT* pContext)
{
    CFile file;
    if (!file.Open(strPath, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary))
        return FALSE;
    try {
        if (nSkip > 0)
            file.Seek(static_cast<LONGLONG>(nSkip), CFile::begin);
        std::vector<BYTE> block(kCopyBlock);
        for (UINT n; (n = file.Read(block.data(), kCopyBlock)) > 0;)
            Sha256Update(pContext, block.data(), n);
    } catch (CFileException* e) {
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

BOOL CHttpFetcher::TargetMatchesDigest()
{
    SHA256_CONTEXT sha;
    Sha256Init(&sha);
    if (!HashFile(m_sFileSave, 0, &sha)) {
        Sha256Final(&sha, NULL);
        return FALSE;
    }
    return Sha256HexDigest(&sha) == ExpectedDigest();
}

CString CHttpFetcher::ExpectedDigest() const
{
    CString strExpected = m_strExpectedDigest;
    strExpected.MakeLower();
    return strExpected;
}

BOOL CHttpFetcher::DigestMatches()
{
    return Sha256HexDigest(&m_sha) == ExpectedDigest();
}

int CHttpFetcher::Download(LPCTSTR lpszUrl, LPCTSTR lpszPath, int nOption)
{
    CTimeCostLog cost("File Download");
    m_strUrl = lpszUrl != NULL ? lpszUrl : "";
    m_strUrl.Trim();
    int nMark = m_strUrl.Find(kDigestMark);
    if (nMark >= 0) {
        SetExpectedDigest(m_strUrl.Mid(nMark + static_cast<int>(sizeof kDigestMark) - 1));
        m_strUrl = m_strUrl.Left(nMark);
    }
    m_sFileSave = lpszPath != NULL ? lpszPath : "";
    m_sFileSave.Trim();
    if (m_strUrl.IsEmpty() || !IsHttpUrl(m_strUrl) || m_sFileSave.IsEmpty())
        return -1;
    m_sTempSaveFile = m_sFileSave + ".qv!";
    // Without the offer's digest nothing could be put in place: nothing is fetched.
    if (m_strExpectedDigest.GetLength() != 2 * SHA256_DIGEST_SIZE) {
        ::DeleteFile(m_sTempSaveFile);
        s_log(MULOG_LEVEL_ERROR).Write("CHttpFetcher::Download() - digest mismatch");
        return -2;
    }
    m_dwReceived = m_dwPosition = m_dwTotal = m_dwContentLength = 0;
    m_bResumed = m_bRanged = m_bCurrent = m_bStopHit = FALSE;
    m_nResult = -2;
    m_dwSleepTotal = 0;

    CStringArray extra;
    extra.Add("Pragma");
    extra.Add("no-cache");
    extra.Add("Cache-Control");
    extra.Add("no-cache");
    CFileStatus temp;
    if (CFile::GetStatus(m_sTempSaveFile, temp) && temp.m_size > 0) {
        ULONGLONG nHeader = m_pPriHdr != NULL ? PACKAGE_HEADER_SIZE : 0;
        // A header cut short is no start to resume from.
        if (temp.m_size >= nHeader && temp.m_size - nHeader <= 0xFFFFFFFFull) {
            m_dwPosition = static_cast<DWORD>(temp.m_size - nHeader);
            CString strRange;
            strRange.Format("bytes=%u-", m_dwPosition);
            extra.Add("Range");
            extra.Add(strRange);
            m_bRanged = TRUE;
        }
    }

    void* pCurl = PrepareGet(m_strUrl, "", "", &extra);
    if (pCurl == NULL)
        return -2;
    CURL* pHandle = static_cast<CURL*>(pCurl);
    CCurl::EasySetopt(pHandle, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
    CCurl::EasySetopt(pHandle, CURLOPT_BUFFERSIZE, static_cast<long>(kChunkBytes));
    CCurl::EasySetopt(pHandle, CURLOPT_WRITEFUNCTION, &CHttpFetcher::OnFileBody);
    CCurl::EasySetopt(pHandle, CURLOPT_WRITEDATA, this);
    CCurl::EasySetopt(pHandle, CURLOPT_NOPROGRESS, 0L);
    CCurl::EasySetopt(pHandle, CURLOPT_XFERINFOFUNCTION, &CHttpFetcher::OnProgress);
    CCurl::EasySetopt(pHandle, CURLOPT_XFERINFODATA, this);
    m_llLastReceived = 0;
    m_lastByte = std::chrono::steady_clock::now();
    int nCode = Perform(pCurl);

    int nResult = m_nResult;
    if (m_bStopHit)
        nResult = 0;
    else if (nResult == 0 && !m_bCurrent && (nCode != CURLE_OK || m_dwReceived < m_dwContentLength))
        nResult = -2;
    s_log(MULOG_LEVEL_SUMMARY).Write("File download total sleep : %d", m_dwSleepTotal);
    FinishHeader();
    CloseTempFile();

    if (nResult == 0 && !m_bStopHit && !m_bCurrent) {
        if (!DigestMatches()) {
            ::DeleteFile(m_sTempSaveFile);
            s_log(MULOG_LEVEL_ERROR).Write("CHttpFetcher::Download() - digest mismatch");
            nResult = -2;
        } else {
            nResult = InstallFile();
        }
    }
    s_log(MULOG_LEVEL_TRACE).Write("CHttpFetcher::Download() - [End]");
    return nResult;
}

void CHttpFetcher::BackUpTarget()
{
    if (m_strBackupFolder.IsEmpty() || !FileExists(m_sFileSave))
        return;
    ::SetFileAttributes(m_sFileSave, FILE_ATTRIBUTE_NORMAL);
    CFileStatus status;
    if (!CFile::GetStatus(m_sFileSave, status))
        return;
    CString strName = m_sFileSave;
    strName.Replace('/', '\\');
    strName = strName.Mid(strName.ReverseFind('\\') + 1);
    CString strPattern = strName.ReverseFind('.') < 0 ? strName + "*.*" : InsertBeforeExtension(strName, "*");
    DeleteFilesInFolder(m_strBackupFolder, strPattern);
    ::CopyFile(m_sFileSave, m_strBackupFolder + InsertBeforeExtension(strName, status.m_mtime.Format("%Y%m%d%H%M%S")),
        FALSE);
}

int CHttpFetcher::InstallFile()
{
    BackUpTarget();
    if (FileExists(m_sFileSave)) {
        try {
            CFile::Remove(m_sFileSave);
        } catch (CFileException* e) {
            char szReason[256] = {};
            e->GetErrorMessage(szReason, sizeof szReason);
            e->Delete();
            s_log(MULOG_LEVEL_ERROR)
                .Write("CHttpFetcher::XferFile() - [CFile::Remove(m_sFileSave)] fail reason = %s", szReason);
        }
    }
    int nResult = -2;
    for (int nTry = 1; nTry <= kInstallTries; ++nTry) {
        BOOL bDone = XferFile() == 0;
        s_log(MULOG_LEVEL_ERROR).Write("CHttpFetcher::XferFile() - ReTryTransFile Count=[%d]", nTry);
        if (bDone) {
            nResult = 0;
            break;
        }
        // The temporary file stays for a later call to install.
        if (nTry == kInstallTries || !PauseUnlessStopped(m_dwInstallRetryMs))
            break;
    }
    s_log(MULOG_LEVEL_TRACE).Write("CHttpFetcher::XferFile() - [End]");
    if (nResult == 0)
        StampTarget();
    return nResult;
}

// The server copy's time, so that the next call finds the target current.
void CHttpFetcher::StampTarget()
{
    CFileStatus status;
    status.m_mtime = m_tServer;
    status.m_atime = m_tServer;
    try {
        CFile::SetStatus(m_sFileSave, status);
    } catch (CFileException* e) {
        e->Delete();
    }
}

int CHttpFetcher::XferFile()
{
    if (m_pPriHdr == NULL) {
        s_log(MULOG_LEVEL_TRACE)
            .Write("CHttpFetcher::XferFile() - [m_pPriHdr == NULL, CFile::Rename(%s)]", (LPCTSTR)m_sFileSave);
        try {
            CFile::Rename(m_sTempSaveFile, m_sFileSave);
        } catch (CFileException* e) {
            e->Delete();
            s_log(MULOG_LEVEL_ERROR).Write("CHttpFetcher::XferFile() - [CFile::Remove catch(m_sFileSave)]");
            return 1;
        }
        return 0;
    }
    s_log(MULOG_LEVEL_TRACE)
        .Write("CHttpFetcher::XferFile() - [CFile::Rename else] TempSaveFile(%s) FileSave(%s) -- Start",
            (LPCTSTR)m_sTempSaveFile, (LPCTSTR)m_sFileSave);
    CFile source;
    if (!source.Open(m_sTempSaveFile, CFile::modeRead | CFile::shareDenyRead | CFile::typeBinary)) {
        s_log(MULOG_LEVEL_ERROR).Write("測試版本 -- 麻煩請確認 [%s] 是否可被更動(更名或刪除)", (LPCTSTR)m_sTempSaveFile);
        return 1;
    }
    s_log(MULOG_LEVEL_TRACE)
        .Write("CHttpFetcher::XferFile() - [CFile::Rename else] fSrc Path(%s) -- Finish", (LPCTSTR)m_sTempSaveFile);
    CFile target;
    // The old target is already gone, so it is written in place.
    if (!target.Open(m_sFileSave,
            CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite | CFile::shareDenyWrite | CFile::typeBinary)) {
        s_log(MULOG_LEVEL_ERROR).Write("測試版本 -- 麻煩請確認 [%s] 是否可被更動(更名或刪除)", (LPCTSTR)m_sFileSave);
        return 1;
    }
    s_log(MULOG_LEVEL_TRACE)
        .Write("CHttpFetcher::XferFile() - [CFile::Rename else] fDest Path(%s) -- Finish", (LPCTSTR)m_sFileSave);
    try {
        UpgradeInfo skipped;
        if (source.Read(&skipped, sizeof skipped) != sizeof skipped)
            AfxThrowFileException(CFileException::endOfFile);
        s_log(MULOG_LEVEL_TRACE).Write("CHttpFetcher::XferFile() - [CFile::Rename else] UpgradeInfo -- Finish");
        s_log(MULOG_LEVEL_TRACE).Write("CHttpFetcher::XferFile() - [CFile::Rename] TransFile Start");
        target.SetLength(0);
        std::vector<BYTE> block(kCopyBlock);
        for (UINT n; (n = source.Read(block.data(), kCopyBlock)) > 0;)
            target.Write(block.data(), n);
        s_log(MULOG_LEVEL_TRACE).Write("CHttpFetcher::XferFile() - [CFile::Rename] TransFile - Finish");
        target.Close();
        source.Close();
        s_log(MULOG_LEVEL_TRACE)
            .Write("CHttpFetcher::XferFile() - [CFile::Remove SaveTemp(%s)]", (LPCTSTR)m_sTempSaveFile);
        CFile::Remove(m_sTempSaveFile);
    } catch (CFileException* e) {
        e->Delete();
        target.Abort();
        s_log(MULOG_LEVEL_ERROR).Write("CHttpFetcher::XferFile() - [CFile::Remove catch(m_sFileSave)]");
        return 1;
    }
    CopyText(m_pPriHdr->szPath, sizeof m_pPriHdr->szPath, m_sFileSave);
    m_pPriHdr->dwState = PACKAGE_STATE_SETUP;
    s_log(MULOG_LEVEL_TRACE).Write("CHttpFetcher::XferFile() - [CFile::Rename else] -- Finish");
    return 0;
}
