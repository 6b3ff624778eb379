/*
 * Runs a GET through one curl handle and collects status, headers and body in the object. Open has
 * to come first; Request then checks the URL, lets PrepareGet set the options and Perform run the
 * transfer, during which curl calls OnHeader and OnMemoryBody with this object as their user
 * pointer. Those callbacks can stop the transfer by their return value, and Request afterwards
 * compares the body with its announced length. The status, headers and body stay readable after
 * Close.
 */
#include "base/HttpClient.h"

#include "outside/MULog/MULog.h"

#include "platform/core/Curl.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {
const CMULog s_log;
const int kMaxUrlChars = 2047;
const DWORD kDefaultConnectMs = 15000;
const DWORD kDefaultStallMs = 30000;
// What an answer kept in memory may hold: the program asks for tokens and
// pages, and a server that never stops sending must not take all memory.
const size_t kMaxBodyBytes = 32u << 20;
}

CHttpClient::CHttpClient()
    : m_dwStallMs(kDefaultStallMs)
    , m_nStatus(0)
    , m_pCurl(NULL)
    , m_pHeaderList(NULL)
    , m_dwConnectMs(kDefaultConnectMs)
{
}

CHttpClient::~CHttpClient()
{
    Close();
}

BOOL CHttpClient::Open()
{
    // A second Open keeps the handle it has, so nothing leaks.
    if (m_pCurl != NULL)
        return TRUE;
    m_pCurl = CCurl::EasyInit();
    return m_pCurl != NULL;
}

void CHttpClient::Close()
{
    if (m_pHeaderList != NULL) {
        CCurl::SlistFreeAll(static_cast<curl_slist*>(m_pHeaderList));
        // Both pointers are cleared once freed, so Close can run again, as it does from the
        // destructor after an explicit call.
        m_pHeaderList = NULL;
    }
    if (m_pCurl != NULL) {
        CCurl::EasyCleanup(static_cast<CURL*>(m_pCurl));
        m_pCurl = NULL;
    }
}

void CHttpClient::SetTimeouts(DWORD dwConnectMs, DWORD dwStallMs)
{
    m_dwConnectMs = dwConnectMs;
    m_dwStallMs = dwStallMs;
}

void CHttpClient::SetRequestHeader(LPCTSTR lpszName, LPCTSTR lpszValue)
{
    if (lpszName == NULL || *lpszName == '\0')
        return;
    for (INT_PTR i = 0; i + 1 < m_requestHeaders.GetSize(); i += 2) {
        // The comparison minds case: "accept" does not replace "Accept" but adds a second pair.
        if (m_requestHeaders[i] == lpszName) {
            m_requestHeaders[i + 1] = lpszValue;
            return;
        }
    }
    m_requestHeaders.Add(lpszName);
    m_requestHeaders.Add(lpszValue != NULL ? lpszValue : "");
}

void CHttpClient::RemoveRequestHeader(LPCTSTR lpszName)
{
    for (INT_PTR i = 0; i + 1 < m_requestHeaders.GetSize(); i += 2) {
        if (m_requestHeaders[i] == lpszName) {
            // Name and value go together; removing one alone would shift the later pairs and turn
            // values into names.
            m_requestHeaders.RemoveAt(i, 2);
            return;
        }
    }
}

void CHttpClient::ClearRequestHeaders()
{
    m_requestHeaders.RemoveAll();
}

void CHttpClient::ResetResponse()
{
    m_body.clear();
    m_nStatus = 0;
    m_responseHeaders.RemoveAll();
}

CString CHttpClient::GetResponseHeader(LPCTSTR lpszName) const
{
    for (INT_PTR i = 0; i + 1 < m_responseHeaders.GetSize(); i += 2) {
        if (m_responseHeaders[i].CompareNoCase(lpszName) == 0)
            return m_responseHeaders[i + 1];
    }
    return CString();
}

BOOL CHttpClient::SaveData(const BYTE* pData, int nLength)
{
    s_log(MULOG_LEVEL_TRACE).Write("CHttpFetcher::SaveData() - [Begin]");
    if (nLength > 0 && pData != NULL) {
        // The sum is checked before anything is added, so a refused piece leaves the body as it
        // was.
        if (m_body.size() + static_cast<size_t>(nLength) > kMaxBodyBytes) {
            s_log(MULOG_LEVEL_ERROR).Write(
                "CHttpClient::SaveData() - the answer passes %u bytes", static_cast<unsigned>(kMaxBodyBytes));
            return FALSE;
        }
        try {
            m_body.insert(m_body.end(), pData, pData + nLength);
        } catch (const std::bad_alloc&) {
            s_log(MULOG_LEVEL_ERROR).Write("CHttpFetcher::SaveData() - Occurred exception!!");
            return FALSE;
        }
    }
    s_log(MULOG_LEVEL_TRACE).Write("CHttpFetcher::SaveData() - [End]");
    return TRUE;
}

BOOL CHttpClient::IsHttpUrl(const CString& strUrl)
{
    if (strUrl.GetLength() > kMaxUrlChars)
        return FALSE;
    CURLU* pUrl = CCurl::Url();
    if (pUrl == NULL)
        return FALSE;
    char* pszScheme = NULL;
    // With flags of 0 curl guesses no scheme, so a text without one fails to parse and is refused.
    BOOL bHttp = CCurl::UrlSet(pUrl, CURLUPART_URL, strUrl, 0) == CURLUE_OK
        && CCurl::UrlGet(pUrl, CURLUPART_SCHEME, &pszScheme, 0) == CURLUE_OK
        && (std::strcmp(pszScheme, "http") == 0 || std::strcmp(pszScheme, "https") == 0);
    // The scheme text is curl's own allocation and still null if parsing failed, which curl's free
    // accepts.
    CCurl::Free(pszScheme);
    CCurl::UrlCleanup(pUrl);
    return bHttp;
}

// curl hands over one header line per call and goes on only if the return equals the bytes it
// passed.
size_t CHttpClient::OnHeader(char* pData, size_t nSize, size_t nCount, void* pUser)
{
    auto* pThis = static_cast<CHttpClient*>(pUser);
    size_t nBytes = nSize * nCount;
    CString strLine(pData, static_cast<int>(nBytes));
    strLine.TrimRight("\r\n");
    if (strLine.Left(5) == "HTTP/") {
        // Each response (an interim one too) starts its own block.
        pThis->m_responseHeaders.RemoveAll();
        return nBytes;
    }
    // The empty line closes a header block, and only then is the status taken.
    if (strLine.IsEmpty()) {
        long nStatus = 0;
        CCurl::EasyGetinfo(static_cast<CURL*>(pThis->m_pCurl), CURLINFO_RESPONSE_CODE, &nStatus);
        // Interim answers are passed over: a 100 leaves m_nStatus at 0, and the 200 after it sets
        // it.
        if (nStatus >= 200) {
            pThis->m_nStatus = static_cast<int>(nStatus);
            if (!pThis->OnHeadersDone())
                return 0;
        }
        return nBytes;
    }
    int nColon = strLine.Find(':');
    // A line that starts with a colon has no name and is skipped. The split is at the first colon,
    // so "X: a:b" gives "X" and "a:b".
    if (nColon >= 1) {
        pThis->m_responseHeaders.Add(strLine.Left(nColon));
        pThis->m_responseHeaders.Add(strLine.Mid(nColon + 1).Trim());
    }
    return nBytes;
}

size_t CHttpClient::OnMemoryBody(char* pData, size_t nSize, size_t nCount, void* pUser)
{
    size_t nBytes = nSize * nCount;
    auto* pThis = static_cast<CHttpClient*>(pUser);
    // 0 for a piece that could not be kept makes curl fail the transfer, and Request then drops
    // the body.
    return pThis->SaveData(reinterpret_cast<const BYTE*>(pData), static_cast<int>(nBytes)) ? nBytes : 0;
}

void* CHttpClient::PrepareGet(
    const CString& strUrl, LPCTSTR lpszUser, LPCTSTR lpszPassword, const CStringArray* pExtra)
{
    if (m_pCurl == NULL)
        return NULL;
    CURL* pCurl = static_cast<CURL*>(m_pCurl);
    CCurl::ResetForWeb(pCurl, strUrl.GetString(), m_strCAFile.GetString());
    CCurl::EasySetopt(pCurl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(m_dwConnectMs));
    // curl keeps its own copies of these texts.
    if (lpszUser != NULL && *lpszUser != '\0') {
        CCurl::EasySetopt(pCurl, CURLOPT_USERNAME, lpszUser);
        CCurl::EasySetopt(pCurl, CURLOPT_PASSWORD, lpszPassword != NULL ? lpszPassword : "");
    }
    CCurl::EasySetopt(pCurl, CURLOPT_HEADERFUNCTION, &CHttpClient::OnHeader);
    CCurl::EasySetopt(pCurl, CURLOPT_HEADERDATA, this);
    CCurl::EasySetopt(pCurl, CURLOPT_WRITEFUNCTION, &CHttpClient::OnMemoryBody);
    CCurl::EasySetopt(pCurl, CURLOPT_WRITEDATA, this);

    if (m_pHeaderList != NULL)
        CCurl::SlistFreeAll(static_cast<curl_slist*>(m_pHeaderList));
    curl_slist* pHeaders = NULL;
    // The object's own headers come first, then the caller's pairs; a null pExtra adds none.
    const CStringArray* lists[] = {&m_requestHeaders, pExtra};
    for (const CStringArray* pPairs : lists) {
        for (INT_PTR i = 0; pPairs != NULL && i + 1 < pPairs->GetSize(); i += 2) {
            CString strLine;
            strLine.Format("%s: %s", (*pPairs)[i].GetString(), (*pPairs)[i + 1].GetString());
            // curl copies the line into the list, so strLine may go at the end of the pass.
            pHeaders = CCurl::SlistAppend(pHeaders, strLine);
        }
    }
    // curl uses the list itself and makes no copy, so it must outlive the transfer; it is freed by
    // the next PrepareGet or by Close.
    m_pHeaderList = pHeaders;
    CCurl::EasySetopt(pCurl, CURLOPT_HTTPHEADER, pHeaders);
    // Cleared so that a transfer failing before any answer does not show the previous status.
    m_nStatus = 0;
    m_responseHeaders.RemoveAll();
    return pCurl;
}

int CHttpClient::Perform(void* pCurl)
{
    return static_cast<int>(CCurl::EasyPerform(static_cast<CURL*>(pCurl)));
}

BOOL CHttpClient::BodyHasItsLength() const
{
    const CString strLength = GetResponseHeader("Content-Length").Trim();
    // Under a transfer encoding the length header does not count, so there is nothing to compare.
    if (strLength.IsEmpty() || !GetResponseHeader("Transfer-Encoding").IsEmpty())
        return TRUE;
    // Up to 18 digits fit in 64 bits without overflow. A length with a sign or letters, such as
    // "+5" or "12a", counts as a mismatch.
    if (strLength.GetLength() > 18 || strLength.SpanIncluding("0123456789") != strLength)
        return FALSE;
    // A header of 10 with 7 bytes received gives FALSE.
    return std::strtoull(strLength, NULL, 10) == m_body.size();
}

int CHttpClient::Request(LPCTSTR lpszUrl, LPCTSTR lpszUser, LPCTSTR lpszPassword)
{
    CString strUrl = lpszUrl != NULL ? lpszUrl : "";
    m_body.clear();
    m_nStatus = 0;
    if (!IsHttpUrl(strUrl))
        return 0;
    void* pCurl = PrepareGet(strUrl, lpszUser, lpszPassword);
    if (pCurl == NULL)
        return 0;
    // Below one byte per second for the time set next, curl gives the transfer up.
    CCurl::EasySetopt(static_cast<CURL*>(pCurl), CURLOPT_LOW_SPEED_LIMIT, 1L);
    // curl counts this in whole seconds, so it is rounded up: 30000 gives 30, 1500 gives 2, and 1
    // to 999 give 1 rather than 0, which would switch the check off.
    CCurl::EasySetopt(static_cast<CURL*>(pCurl), CURLOPT_LOW_SPEED_TIME,
        static_cast<long>((m_dwStallMs + 999) / 1000));
    // An answer cut short is no answer: its status came before the body broke
    // off, and a body that is not the length its header gave was cut somewhere.
    if (Perform(pCurl) != CURLE_OK || !BodyHasItsLength()) {
        m_body.clear();
        return 0;
    }
    return m_nStatus;
}
