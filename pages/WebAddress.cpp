/*
 * Checks an address by cheap text tests first, then has libcurl parse it and requires a host that
 * is not empty.
 */
#include "pages/WebAddress.h"

#include "platform/core/Curl.h"

#include <cstring>
#include <memory>

namespace {
const size_t kMaxUrl = 2047;

struct CUrlRelease {
    void operator()(CURLU* pUrl) const { CCurl::UrlCleanup(pUrl); }
};
} // namespace

BOOL IsValidWebAddress(LPCSTR pszUrl)
{
    if (pszUrl == NULL || *pszUrl == '\0' || strlen(pszUrl) > kMaxUrl)
        return FALSE;
    // The parser takes a third slash for the host's start; the address has no host then.
    const char* pszAfterScheme = strstr(pszUrl, "://");
    if (pszAfterScheme == NULL || pszAfterScheme[3] == '/')
        return FALSE;
    std::unique_ptr<CURLU, CUrlRelease> pUrl(CCurl::Url());
    // The flag accepts schemes libcurl cannot transfer itself; only the form of the address counts
    // here.
    if (pUrl == NULL || CCurl::UrlSet(pUrl.get(), CURLUPART_URL, pszUrl, CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return FALSE;
    char* pszHost = NULL;
    if (CCurl::UrlGet(pUrl.get(), CURLUPART_HOST, &pszHost, 0) != CURLUE_OK)
        return FALSE;
    BOOL bHost = pszHost != NULL && *pszHost != '\0';
    // libcurl allocated the host text, so bHost must be worked out before it is freed.
    CCurl::Free(pszHost);
    return bHost;
}
