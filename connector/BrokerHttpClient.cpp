#include "connector/BrokerHttpClient.h"

#include "outside/MULog/MULog.h"
#include "outside/Zpak2/Zpak2.h"

#include "platform/core/Curl.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

const CMULog s_log(MULOG_CHANNEL_MU);

// A connection left open by one exchange is not taken after this long
// idle: a server that closed it meanwhile would fail the next request.
const long kReuseIdleSeconds = 2;
// Handles kept between exchanges, beyond which a handle is closed.
const size_t kMaxIdleHandles = 64;

// Handles between exchanges, each with the connections it keeps open to its
// servers: the next request to one goes on a connection already made.
class CHandlePool {
public:
    CHandlePool() = default;
    CHandlePool(const CHandlePool&) = delete;
    CHandlePool& operator=(const CHandlePool&) = delete;
    ~CHandlePool()
    {
        for (CURL* pCurl : m_idle)
            CCurl::EasyCleanup(pCurl);
    }

    CURL* Take()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_idle.empty()) {
                CURL* pCurl = m_idle.back();
                m_idle.pop_back();
                return pCurl;
            }
        }
        return CCurl::EasyInit();
    }

    void Give(CURL* pCurl)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_idle.size() < kMaxIdleHandles) {
                m_idle.push_back(pCurl);
                return;
            }
        }
        CCurl::EasyCleanup(pCurl);
    }

private:
    std::mutex m_mutex;
    std::vector<CURL*> m_idle;
};

CHandlePool& Pool()
{
    static CHandlePool pool;
    return pool;
}

DWORD SystemErrorOf(CURLcode code)
{
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
        return BROKER_ERROR_TIMEOUT;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return BROKER_ERROR_NAME_NOT_RESOLVED;
    case CURLE_COULDNT_CONNECT:
        return BROKER_ERROR_CANNOT_CONNECT;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
        return BROKER_ERROR_SECURE_FAILURE;
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
        return BROKER_ERROR_CONNECTION_RESET;
    default:
        return BROKER_ERROR_CONNECTION_ABORTED;
    }
}

// The URL as it goes out: http or https only, and TLS for an explicit port
// 443 whatever the scheme says. FALSE for any other scheme.
BOOL CrackUrl(LPCTSTR lpszURL, CString& strOut, CString& strHost, long& nPort)
{
    CURLU* pUrl = CCurl::Url();
    if (pUrl == NULL)
        return FALSE;
    BOOL bOk = FALSE;
    char* pszScheme = NULL;
    char* pszHost = NULL;
    char* pszPort = NULL;
    if (CCurl::UrlSet(pUrl, CURLUPART_URL, lpszURL, 0) == CURLUE_OK
        && CCurl::UrlGet(pUrl, CURLUPART_SCHEME, &pszScheme, 0) == CURLUE_OK
        && CCurl::UrlGet(pUrl, CURLUPART_HOST, &pszHost, 0) == CURLUE_OK) {
        CString scheme(pszScheme);
        if (scheme == "http" || scheme == "https") {
            bOk = TRUE;
            strHost = pszHost;
            nPort = scheme == "https" ? 443 : 80;
            if (CCurl::UrlGet(pUrl, CURLUPART_PORT, &pszPort, 0) == CURLUE_OK) {
                nPort = std::strtol(pszPort, NULL, 10);
                if (nPort == 443 && scheme == "http")
                    bOk = CCurl::UrlSet(pUrl, CURLUPART_SCHEME, "https", 0) == CURLUE_OK;
            }
            char* pszOut = NULL;
            if (bOk && CCurl::UrlGet(pUrl, CURLUPART_URL, &pszOut, 0) == CURLUE_OK) {
                strOut = pszOut;
                CCurl::Free(pszOut);
            } else
                bOk = FALSE;
        }
    }
    CCurl::Free(pszScheme);
    CCurl::Free(pszHost);
    CCurl::Free(pszPort);
    CCurl::UrlCleanup(pUrl);
    return bOk;
}

} // namespace

CBrokerHttpClient::~CBrokerHttpClient()
{
    Close();
}

BOOL CBrokerHttpClient::OpenWithProxy(LPCTSTR lpszProxy, LPCTSTR lpszBypass)
{
    Close();
    m_pCurl = Pool().Take();
    if (m_pCurl == NULL)
        return FALSE;
    m_strProxy = lpszProxy != NULL ? lpszProxy : "";
    m_strBypass = lpszBypass != NULL ? lpszBypass : "";
    m_strBypass.Replace(';', ',');
    m_reply.SetSize(0, BROKER_REPLY_INITIAL);
    return TRUE;
}

void CBrokerHttpClient::Close()
{
    m_reply.RemoveAll();
    m_nStatus = 0;
    m_responseHeaders.RemoveAll();
    if (m_pCurl != NULL) {
        Pool().Give(static_cast<CURL*>(m_pCurl));
        m_pCurl = NULL;
    }
}

void CBrokerHttpClient::SetRequestHeader(LPCTSTR lpszName, LPCTSTR lpszValue)
{
    if (lpszName == NULL || *lpszName == '\0')
        return;
    for (INT_PTR i = 0; i + 1 < m_requestHeaders.GetSize(); i += 2)
        if (m_requestHeaders[i] == lpszName) {
            m_requestHeaders[i + 1] = lpszValue != NULL ? lpszValue : "";
            return;
        }
    m_requestHeaders.Add(lpszName);
    m_requestHeaders.Add(lpszValue != NULL ? lpszValue : "");
}

size_t CBrokerHttpClient::OnHeader(char* pData, size_t nSize, size_t nCount, void* pUser)
{
    CBrokerHttpClient* pThis = static_cast<CBrokerHttpClient*>(pUser);
    size_t nBytes = nSize * nCount;
    CString line(pData, static_cast<int>(nBytes));
    line.TrimRight("\r\n");
    // A status line starts the headers of each response (after a 100
    // Continue there is a second one); only the last response counts.
    if (line.Left(5) == "HTTP/") {
        pThis->m_responseHeaders.RemoveAll();
        pThis->m_bHeadersDone = FALSE;
        return nBytes;
    }
    if (line.IsEmpty()) {
        pThis->m_bHeadersDone = TRUE;
        return nBytes;
    }
    int colon = line.Find(':');
    if (colon >= 1 && colon + 1 < line.GetLength() && line[colon + 1] == ' ') {
        pThis->m_responseHeaders.Add(line.Left(colon));
        pThis->m_responseHeaders.Add(line.Mid(colon + 2));
    }
    return nBytes;
}

size_t CBrokerHttpClient::OnRead(char* pBuffer, size_t nSize, size_t nCount, void* pUser)
{
    CBrokerHttpClient* pThis = static_cast<CBrokerHttpClient*>(pUser);
    const size_t nBytes = std::min(nSize * nCount, pThis->m_nBodyLeft);
    if (nBytes != 0)
        std::memcpy(pBuffer, pThis->m_pBody, nBytes);
    pThis->m_pBody += nBytes;
    pThis->m_nBodyLeft -= nBytes;
    return nBytes;
}

size_t CBrokerHttpClient::OnBody(char* pData, size_t nSize, size_t nCount, void* pUser)
{
    CBrokerHttpClient* pThis = static_cast<CBrokerHttpClient*>(pUser);
    size_t nBytes = nSize * nCount;
    size_t nHave = static_cast<size_t>(pThis->m_reply.GetSize());
    if (nHave + nBytes > BROKER_MAX_REPLY_SIZE) {
        pThis->m_bReplyTooLarge = TRUE;
        return 0;
    }
    pThis->m_reply.SetSize(static_cast<INT_PTR>(nHave + nBytes));
    std::memcpy(pThis->m_reply.GetData() + nHave, pData, nBytes);
    return nBytes;
}

int CBrokerHttpClient::Post(LPCTSTR lpszURL, const BYTE* pBody, int nBodyLength, LPCTSTR lpszUser,
    LPCTSTR lpszPassword, DWORD dwTimeoutMs)
{
    if (m_pCurl == NULL)
        return 0;
    m_nStatus = 0;
    m_dwSystemError = 0;
    m_bReplyTooLarge = FALSE;
    m_bHeadersDone = FALSE;
    m_reply.RemoveAll();
    m_responseHeaders.RemoveAll();

    CString url;
    CString host;
    long nPort = 0;
    if (lpszURL == NULL || !CrackUrl(CString(lpszURL).Left(2047), url, host, nPort)) {
        s_log(MULOG_LEVEL_ERROR).Write("CrackUrl not http protocol");
        return 0;
    }

    CURL* pCurl = static_cast<CURL*>(m_pCurl);
    CCurl::ResetForWeb(pCurl, url.GetString(), m_strCAFile.GetString());
    if (!m_strProxy.IsEmpty()) {
        CCurl::EasySetopt(pCurl, CURLOPT_PROXY, m_strProxy.GetString());
        CCurl::EasySetopt(pCurl, CURLOPT_NOPROXY, m_strBypass.GetString());
    }
    if (lpszUser != NULL && *lpszUser != '\0') {
        CCurl::EasySetopt(pCurl, CURLOPT_USERNAME, lpszUser);
        CCurl::EasySetopt(pCurl, CURLOPT_PASSWORD, lpszPassword != NULL ? lpszPassword : "");
    }
    if (dwTimeoutMs != 0) {
        // The whole exchange is bounded too, so that a server trickling its
        // reply cannot hold the caller for ever.
        CCurl::EasySetopt(pCurl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(dwTimeoutMs));
        CCurl::EasySetopt(pCurl, CURLOPT_TIMEOUT_MS, static_cast<long>(dwTimeoutMs));
    }
    CCurl::EasySetopt(pCurl, CURLOPT_MAXAGE_CONN, kReuseIdleSeconds);
    // The body is read once and cannot be read again: libcurl sends a
    // request again on a fresh connection when a kept one ends without a
    // reply, and an order the server took before it closed would be placed
    // twice. A body not yet sent still goes again.
    m_pBody = pBody != NULL ? pBody : reinterpret_cast<const BYTE*>("");
    m_nBodyLeft = pBody != NULL && nBodyLength > 0 ? static_cast<size_t>(nBodyLength) : 0;
    CCurl::EasySetopt(pCurl, CURLOPT_POST, 1L);
    CCurl::EasySetopt(pCurl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_nBodyLeft));
    CCurl::EasySetopt(pCurl, CURLOPT_READFUNCTION, &CBrokerHttpClient::OnRead);
    CCurl::EasySetopt(pCurl, CURLOPT_READDATA, this);
    CCurl::EasySetopt(pCurl, CURLOPT_HEADERFUNCTION, &CBrokerHttpClient::OnHeader);
    CCurl::EasySetopt(pCurl, CURLOPT_HEADERDATA, this);
    CCurl::EasySetopt(pCurl, CURLOPT_WRITEFUNCTION, &CBrokerHttpClient::OnBody);
    CCurl::EasySetopt(pCurl, CURLOPT_WRITEDATA, this);

    curl_slist* pHeaders = NULL;
    for (INT_PTR i = 0; i + 1 < m_requestHeaders.GetSize(); i += 2) {
        CString line;
        line.Format("%s: %s", m_requestHeaders[i].GetString(), m_requestHeaders[i + 1].GetString());
        pHeaders = CCurl::SlistAppend(pHeaders, line);
    }
    // Nothing but the headers set here: no Accept or Expect of libcurl's own.
    pHeaders = CCurl::SlistAppend(pHeaders, "Accept:");
    pHeaders = CCurl::SlistAppend(pHeaders, "Expect:");
    CCurl::EasySetopt(pCurl, CURLOPT_HTTPHEADER, pHeaders);

    CURLcode code = CCurl::EasyPerform(pCurl);
    long nStatus = 0;
    CCurl::EasyGetinfo(pCurl, CURLINFO_RESPONSE_CODE, &nStatus);
    CCurl::EasySetopt(pCurl, CURLOPT_HTTPHEADER, static_cast<curl_slist*>(NULL));
    CCurl::SlistFreeAll(pHeaders);

    // A connection closed inside the header block leaves libcurl content.
    if (code == CURLE_OK && !m_bHeadersDone)
        code = CURLE_RECV_ERROR;
    if (code != CURLE_OK) {
        // A reply cut short or grown past the cap is no reply at all.
        m_dwSystemError = m_bReplyTooLarge ? BROKER_ERROR_REPLY_TOO_LARGE : SystemErrorOf(code);
        m_reply.RemoveAll();
        m_responseHeaders.RemoveAll();
        if (nStatus == 0 || code == CURLE_COULDNT_CONNECT)
            s_log(MULOG_LEVEL_ERROR).Write("InternetConnect Host=%s Port=%d Error=%d", host.GetString(),
                static_cast<int>(nPort), static_cast<int>(m_dwSystemError));
        else
            s_log(MULOG_LEVEL_ERROR).Write("HttpSendRequest Error: code= %d URL=%s", static_cast<int>(m_dwSystemError),
                url.GetString());
        return 0;
    }
    m_nStatus = static_cast<int>(nStatus);
    if (m_nStatus != 200) {
        s_log(MULOG_LEVEL_ERROR).Write("nHttpStatus != 200, nHttpStatus = %d", m_nStatus);
        m_reply.RemoveAll();
        m_responseHeaders.RemoveAll();
    }
    return m_nStatus;
}

CString CBrokerHttpClient::GetResponseHeader(LPCTSTR lpszName) const
{
    for (INT_PTR i = 0; i + 1 < m_responseHeaders.GetSize(); i += 2)
        if (m_responseHeaders[i].CompareNoCase(lpszName) == 0)
            return m_responseHeaders[i + 1];
    return CString();
}

BOOL CBrokerHttpClient::IsReplyGzip() const
{
    CString value = GetResponseHeader("Content-Encoding");
    value.MakeLower();
    return value.Find("gzip") >= 0;
}

DWORD CBrokerHttpClient::InflateReply(LPBYTE* ppOut) const
{
    if (ppOut == NULL)
        return 0;
    *ppOut = NULL;
    return Zpak2A(m_reply.GetData(), static_cast<DWORD>(m_reply.GetSize()), ppOut, BROKER_MAX_REPLY_SIZE);
}
