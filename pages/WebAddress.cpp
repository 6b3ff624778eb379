#include "pages/WebAddress.h"

#include <curl/curl.h>

#include <cstring>
#include <memory>

namespace {
const size_t kMaxUrl = 2047;

struct CUrlRelease {
    void operator()(CURLU* pUrl) const { curl_url_cleanup(pUrl); }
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
    std::unique_ptr<CURLU, CUrlRelease> pUrl(curl_url());
    if (pUrl == NULL || curl_url_set(pUrl.get(), CURLUPART_URL, pszUrl, CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return FALSE;
    char* pszHost = NULL;
    if (curl_url_get(pUrl.get(), CURLUPART_HOST, &pszHost, 0) != CURLUE_OK)
        return FALSE;
    BOOL bHost = pszHost != NULL && *pszHost != '\0';
    curl_free(pszHost);
    return bHost;
}
