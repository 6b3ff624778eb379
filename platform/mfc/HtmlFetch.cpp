#include "platform/mfc/HtmlFetch.h"

#include "platform/kernel/InternetCookies.h"
#include "platform/user/Messages.h"

#include "platform/core/Curl.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

namespace {

const DWORD kDefaultTimeoutMs = 15000;
const size_t kDefaultMaxBytes = 4 * 1024 * 1024;

// What the callbacks of one transfer share.
struct Transfer {
    CHtmlFetcher* pFetcher;
    CHtmlFetchResult* pResult;
    size_t nMaxBytes;
    CURL* pCurl = NULL;
    bool bTooLarge = false;
    std::function<bool()> stopped;
};

BOOL StartsWithNoCase(const CString& strText, LPCTSTR lpszPrefix)
{
    CString strHead = strText.Left(static_cast<int>(strlen(lpszPrefix)));
    return strHead.CompareNoCase(lpszPrefix) == 0;
}

// The path of a file address: "file:///p", "file://localhost/p" or "file:/p",
// its escapes undone.
CString FilePath(const CString& strUrl)
{
    CString strRest = strUrl.Mid(5);
    if (strRest.Left(2) == "//") {
        strRest = strRest.Mid(2);
        int nSlash = strRest.Find('/');
        if (nSlash < 0)
            return CString();
        CString strHost = strRest.Left(nSlash);
        if (!strHost.IsEmpty() && strHost.CompareNoCase("localhost") != 0)
            return CString();
        strRest = strRest.Mid(nSlash);
    }
    int nCut = strRest.FindOneOf("?#");
    if (nCut >= 0)
        strRest = strRest.Left(nCut);
    int nLength = 0;
    char* pDecoded = CCurl::EasyUnescape(NULL, strRest.GetString(), strRest.GetLength(), &nLength);
    if (pDecoded == NULL)
        return CString();
    CString strPath(pDecoded, nLength);
    CCurl::Free(pDecoded);
    return strPath;
}

CString ContentTypeOfFile(const CString& strPath)
{
    CString strLower = strPath;
    strLower.MakeLower();
    static const struct {
        LPCTSTR ext;
        LPCTSTR type;
    } kTypes[] = {{".htm", "text/html"}, {".html", "text/html"}, {".txt", "text/plain"}, {".css", "text/css"},
        {".png", "image/png"}, {".gif", "image/gif"}, {".jpg", "image/jpeg"}, {".jpeg", "image/jpeg"},
        {".bmp", "image/bmp"}, {".pdf", "application/pdf"}};
    for (const auto& entry : kTypes) {
        int nExt = static_cast<int>(strlen(entry.ext));
        if (strLower.Right(nExt) == entry.ext)
            return entry.type;
    }
    return "application/octet-stream";
}

} // namespace

CHtmlFetcher::CHtmlFetcher()
    : m_dwTimeoutMs(kDefaultTimeoutMs)
    , m_nMaxBytes(kDefaultMaxBytes)
{
}

CHtmlFetcher::~CHtmlFetcher()
{
    Stop();
}

void CHtmlFetcher::SetLimits(DWORD dwTimeoutMs, size_t nMaxBytes)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_dwTimeoutMs = dwTimeoutMs;
    m_nMaxBytes = nMaxBytes;
}

void CHtmlFetcher::SetCAFile(const CString& strPath)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_strCAFile = strPath;
}

UINT CHtmlFetcher::Queue(
    HWND hWnd, UINT nMsg, const CString& strUrl, const CString& strHeaders, int nKind, const std::string& body)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_thread.joinable()) {
        m_bStop = false;
        m_thread = std::thread([this] { Run(); });
    }
    UINT nSerial = ++m_nSerial;
    m_jobs.push_back(Job{nSerial, nKind, hWnd, nMsg, strUrl, strHeaders, m_nGeneration, body});
    m_wake.notify_all();
    return nSerial;
}

void CHtmlFetcher::CancelAll()
{
    std::lock_guard<std::mutex> guard(m_lock);
    ++m_nGeneration;
    m_jobs.clear();
    m_results.clear();
}

BOOL CHtmlFetcher::TakeResult(CHtmlFetchResult& result)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_results.empty())
        return FALSE;
    result = std::move(m_results.front());
    m_results.pop_front();
    return TRUE;
}

BOOL CHtmlFetcher::IsBusy()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_bRunning || !m_jobs.empty();
}

void CHtmlFetcher::Stop()
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_bStop = true;
        ++m_nGeneration;
        m_jobs.clear();
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void CHtmlFetcher::Run()
{
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(m_lock);
            m_wake.wait(lock, [this] { return m_bStop || !m_jobs.empty(); });
            if (m_bStop)
                return;
            job = m_jobs.front();
            m_jobs.pop_front();
            m_bRunning = true;
        }
        CHtmlFetchResult result;
        result.nSerial = job.nSerial;
        result.nKind = job.nKind;
        result.strUrl = job.strUrl;
        result.strFinalUrl = job.strUrl;
        Fetch(job, result);
        std::lock_guard<std::mutex> guard(m_lock);
        m_bRunning = false;
        if (m_bStop || job.nGeneration != m_nGeneration)
            continue;
        m_results.push_back(std::move(result));
        ::PostMessage(job.hWnd, job.nMsg, 0, 0);
    }
}

void CHtmlFetcher::Fetch(const Job& job, CHtmlFetchResult& result)
{
    if (StartsWithNoCase(job.strUrl, "file:"))
        FetchFile(job.strUrl, result);
    else if (StartsWithNoCase(job.strUrl, "http://") || StartsWithNoCase(job.strUrl, "https://"))
        FetchHttp(job, result);
    else
        result.strError = "unsupported address";
}

void CHtmlFetcher::FetchFile(const CString& strUrl, CHtmlFetchResult& result)
{
    CString strPath = FilePath(strUrl);
    std::unique_ptr<FILE, int (*)(FILE*)> file(strPath.IsEmpty() ? NULL : fopen(strPath.GetString(), "rb"), fclose);
    if (!file) {
        result.strError = "file not found";
        return;
    }
    size_t nMax;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        nMax = m_nMaxBytes;
    }
    char buffer[16384];
    size_t nRead;
    while ((nRead = fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        if (result.body.size() + nRead > nMax) {
            result.body.clear();
            result.strError = "answer too large";
            return;
        }
        result.body.append(buffer, nRead);
    }
    result.nStatus = 200;
    result.strContentType = ContentTypeOfFile(strPath);
}

void CHtmlFetcher::FetchHttp(const Job& job, CHtmlFetchResult& result)
{
    DWORD dwTimeoutMs;
    CString strCAFile;
    Transfer transfer{this, &result, 0, NULL, false, {}};
    {
        std::lock_guard<std::mutex> guard(m_lock);
        dwTimeoutMs = m_dwTimeoutMs;
        transfer.nMaxBytes = m_nMaxBytes;
        strCAFile = m_strCAFile;
    }
    const UINT nGeneration = job.nGeneration;
    transfer.stopped = [this, nGeneration] {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_bStop || nGeneration != m_nGeneration;
    };
    std::unique_ptr<CURL, void (*)(CURL*)> curl(CCurl::EasyInit(), CCurl::EasyCleanup);
    if (!curl) {
        result.strError = "no transfer handle";
        return;
    }
    CURL* pCurl = curl.get();
    transfer.pCurl = pCurl;
    CCurl::EasySetopt(pCurl, CURLOPT_URL, job.strUrl.GetString());
    CCurl::EasySetopt(pCurl, CURLOPT_PROTOCOLS_STR, "http,https");
    CCurl::EasySetopt(pCurl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    CCurl::EasySetopt(pCurl, CURLOPT_FOLLOWLOCATION, 1L);
    CCurl::EasySetopt(pCurl, CURLOPT_MAXREDIRS, static_cast<long>(kMaxRedirects));
    CCurl::EasySetopt(pCurl, CURLOPT_NOSIGNAL, 1L);
    CCurl::EasySetopt(pCurl, CURLOPT_SSL_VERIFYPEER, 1L);
    CCurl::EasySetopt(pCurl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!strCAFile.IsEmpty())
        CCurl::EasySetopt(pCurl, CURLOPT_CAINFO, strCAFile.GetString());
    CCurl::EasySetopt(pCurl, CURLOPT_TIMEOUT_MS, static_cast<long>(dwTimeoutMs));
    CCurl::EasySetopt(pCurl, CURLOPT_ACCEPT_ENCODING, "");
    CCurl::EasySetopt(pCurl, CURLOPT_WRITEFUNCTION, &CHtmlFetcher::OnBody);
    CCurl::EasySetopt(pCurl, CURLOPT_WRITEDATA, &transfer);
    CCurl::EasySetopt(pCurl, CURLOPT_HEADERFUNCTION, &CHtmlFetcher::OnHeader);
    CCurl::EasySetopt(pCurl, CURLOPT_HEADERDATA, &transfer);
    CCurl::EasySetopt(pCurl, CURLOPT_NOPROGRESS, 0L);
    CCurl::EasySetopt(pCurl, CURLOPT_XFERINFOFUNCTION, &CHtmlFetcher::OnProgress);
    CCurl::EasySetopt(pCurl, CURLOPT_XFERINFODATA, &transfer);

    curl_slist* pHeaders = NULL;
    int nStart = 0;
    while (nStart < job.strHeaders.GetLength()) {
        int nEnd = job.strHeaders.Find("\r\n", nStart);
        if (nEnd < 0)
            nEnd = job.strHeaders.GetLength();
        CString strLine = job.strHeaders.Mid(nStart, nEnd - nStart);
        if (!strLine.IsEmpty())
            pHeaders = CCurl::SlistAppend(pHeaders, strLine.GetString());
        nStart = nEnd + 2;
    }
    char szCookie[4096] = {};
    DWORD dwSize = sizeof szCookie;
    if (InternetGetCookie(job.strUrl, NULL, szCookie, &dwSize))
        CCurl::EasySetopt(pCurl, CURLOPT_COOKIE, szCookie);
    CCurl::EasySetopt(pCurl, CURLOPT_HTTPHEADER, pHeaders);
    if (!job.body.empty()) {
        CCurl::EasySetopt(pCurl, CURLOPT_POSTFIELDSIZE, static_cast<long>(job.body.size()));
        CCurl::EasySetopt(pCurl, CURLOPT_COPYPOSTFIELDS, job.body.data());
    }

    CURLcode code = CCurl::EasyPerform(pCurl);
    CCurl::SlistFreeAll(pHeaders);
    CCurl::EasyGetinfo(pCurl, CURLINFO_RESPONSE_CODE, &result.nStatus);
    char* pFinal = NULL;
    if (CCurl::EasyGetinfo(pCurl, CURLINFO_EFFECTIVE_URL, &pFinal) == CURLE_OK && pFinal != NULL)
        result.strFinalUrl = pFinal;
    char* pType = NULL;
    if (CCurl::EasyGetinfo(pCurl, CURLINFO_CONTENT_TYPE, &pType) == CURLE_OK && pType != NULL)
        result.strContentType = pType;
    if (transfer.bTooLarge)
        result.strError = "answer too large";
    else if (code != CURLE_OK)
        result.strError = CCurl::EasyStrerror(code);
    else if (result.nStatus >= 400)
        result.strError.Format("HTTP status %ld", result.nStatus);
    if (!result.IsOk())
        result.body.clear();
}

size_t CHtmlFetcher::OnBody(char* pData, size_t nSize, size_t nCount, void* pUser)
{
    auto* pTransfer = static_cast<Transfer*>(pUser);
    size_t nBytes = nSize * nCount;
    std::string& body = pTransfer->pResult->body;
    if (body.size() + nBytes > pTransfer->nMaxBytes) {
        pTransfer->bTooLarge = true;
        return 0;
    }
    body.append(pData, nBytes);
    return nBytes;
}

size_t CHtmlFetcher::OnHeader(char* pData, size_t nSize, size_t nCount, void* pUser)
{
    auto* pTransfer = static_cast<Transfer*>(pUser);
    size_t nBytes = nSize * nCount;
    CString strLine(pData, static_cast<int>(nBytes));
    strLine.TrimRight("\r\n");
    if (StartsWithNoCase(strLine, "Set-Cookie:")) {
        CString strValue = strLine.Mid(11);
        strValue.Trim();
        // A redirect's cookies belong to the address that answered.
        char* pUrl = NULL;
        if (CCurl::EasyGetinfo(pTransfer->pCurl, CURLINFO_EFFECTIVE_URL, &pUrl) == CURLE_OK && pUrl != NULL)
            InternetSetCookie(pUrl, NULL, strValue);
    }
    return nBytes;
}

int CHtmlFetcher::OnProgress(void* pUser, long long, long long, long long, long long)
{
    auto* pTransfer = static_cast<Transfer*>(pUser);
    return pTransfer->stopped() ? 1 : 0;
}
