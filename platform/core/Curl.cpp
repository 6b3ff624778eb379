#include "platform/core/Curl.h"

#include <dlfcn.h>

#include <cstdio>

namespace {

// The library's soname, stable since libcurl 7.16.
const char kLibrary[] = "libcurl.so.4";

struct CCurlApi {
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_reset) easy_reset = nullptr;
    decltype(&curl_easy_perform) easy_perform = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_easy_escape) easy_escape = nullptr;
    decltype(&curl_easy_unescape) easy_unescape = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_free) free = nullptr;
    decltype(&curl_slist_append) slist_append = nullptr;
    decltype(&curl_slist_free_all) slist_free_all = nullptr;
    decltype(&curl_url) url = nullptr;
    decltype(&curl_url_cleanup) url_cleanup = nullptr;
    decltype(&curl_url_set) url_set = nullptr;
    decltype(&curl_url_get) url_get = nullptr;
    decltype(&curl_getdate) getdate = nullptr;
    bool loaded = false;
};

template <typename F>
bool Bind(void* pLibrary, const char* pszName, F& pfn)
{
    pfn = reinterpret_cast<F>(::dlsym(pLibrary, pszName));
    return pfn != nullptr;
}

CCurlApi Open()
{
    CCurlApi api;
    void* pLibrary = ::dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (pLibrary == nullptr) {
        std::fprintf(stderr, "%s: %s\n", kLibrary, ::dlerror());
        return api;
    }
    api.loaded = Bind(pLibrary, "curl_global_init", api.global_init) && Bind(pLibrary, "curl_easy_init", api.easy_init)
        && Bind(pLibrary, "curl_easy_cleanup", api.easy_cleanup) && Bind(pLibrary, "curl_easy_reset", api.easy_reset)
        && Bind(pLibrary, "curl_easy_perform", api.easy_perform)
        && Bind(pLibrary, "curl_easy_strerror", api.easy_strerror)
        && Bind(pLibrary, "curl_easy_escape", api.easy_escape)
        && Bind(pLibrary, "curl_easy_unescape", api.easy_unescape)
        && Bind(pLibrary, "curl_easy_setopt", api.easy_setopt)
        && Bind(pLibrary, "curl_easy_getinfo", api.easy_getinfo) && Bind(pLibrary, "curl_free", api.free)
        && Bind(pLibrary, "curl_slist_append", api.slist_append)
        && Bind(pLibrary, "curl_slist_free_all", api.slist_free_all) && Bind(pLibrary, "curl_url", api.url)
        && Bind(pLibrary, "curl_url_cleanup", api.url_cleanup) && Bind(pLibrary, "curl_url_set", api.url_set)
        && Bind(pLibrary, "curl_url_get", api.url_get) && Bind(pLibrary, "curl_getdate", api.getdate);
    if (!api.loaded) {
        std::fprintf(stderr, "%s: %s\n", kLibrary, ::dlerror());
        return CCurlApi();
    }
    // Once, before any thread makes a handle: libcurl's global set-up is not
    // safe to run from two threads.
    api.global_init(CURL_GLOBAL_DEFAULT);
    return api;
}

const CCurlApi& Api()
{
    static const CCurlApi api = Open();
    return api;
}

bool IsOffset(CURLoption option)
{
    return option >= CURLOPTTYPE_OFF_T && option < CURLOPTTYPE_BLOB;
}

bool IsLong(CURLoption option)
{
    return option < CURLOPTTYPE_OBJECTPOINT;
}

} // namespace

CURL* CCurl::EasyInit()
{
    return Api().loaded ? Api().easy_init() : nullptr;
}

void CCurl::EasyCleanup(CURL* pCurl)
{
    if (Api().loaded)
        Api().easy_cleanup(pCurl);
}

void CCurl::EasyReset(CURL* pCurl)
{
    if (Api().loaded)
        Api().easy_reset(pCurl);
}

CURLcode CCurl::EasyPerform(CURL* pCurl)
{
    return Api().loaded ? Api().easy_perform(pCurl) : CURLE_FAILED_INIT;
}

const char* CCurl::EasyStrerror(CURLcode code)
{
    return Api().loaded ? Api().easy_strerror(code) : "libcurl could not be loaded";
}

char* CCurl::EasyEscape(CURL* pCurl, const char* pszText, int nLength)
{
    return Api().loaded ? Api().easy_escape(pCurl, pszText, nLength) : nullptr;
}

char* CCurl::EasyUnescape(CURL* pCurl, const char* pszText, int nLength, int* pnOutLength)
{
    return Api().loaded ? Api().easy_unescape(pCurl, pszText, nLength, pnOutLength) : nullptr;
}

void CCurl::Free(void* p)
{
    if (Api().loaded)
        Api().free(p);
}

CURLcode CCurl::SetoptNumber(CURL* pCurl, CURLoption option, curl_off_t nValue)
{
    if (!Api().loaded)
        return CURLE_FAILED_INIT;
    if (IsOffset(option))
        return Api().easy_setopt(pCurl, option, nValue);
    if (IsLong(option))
        return Api().easy_setopt(pCurl, option, static_cast<long>(nValue));
    // A pointer option given a number: only 0, its null, means anything.
    return Api().easy_setopt(pCurl, option, nValue == 0 ? nullptr : reinterpret_cast<void*>(nValue));
}

CURLcode CCurl::SetoptObject(CURL* pCurl, CURLoption option, const void* pValue)
{
    return Api().loaded ? Api().easy_setopt(pCurl, option, pValue) : CURLE_FAILED_INIT;
}

CURLcode CCurl::SetoptFunction(CURL* pCurl, CURLoption option, void (*pfnValue)())
{
    return Api().loaded ? Api().easy_setopt(pCurl, option, pfnValue) : CURLE_FAILED_INIT;
}

CURLcode CCurl::GetinfoInto(CURL* pCurl, CURLINFO info, void* pAnswer)
{
    return Api().loaded ? Api().easy_getinfo(pCurl, info, pAnswer) : CURLE_FAILED_INIT;
}

void CCurl::ResetForWeb(CURL* pCurl, const char* pszUrl, const char* pszCAFile)
{
    EasyReset(pCurl);
    EasySetopt(pCurl, CURLOPT_URL, pszUrl);
    EasySetopt(pCurl, CURLOPT_PROTOCOLS_STR, "http,https");
    EasySetopt(pCurl, CURLOPT_NOSIGNAL, 1L);
    EasySetopt(pCurl, CURLOPT_SSL_VERIFYPEER, 1L);
    EasySetopt(pCurl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (pszCAFile != nullptr && *pszCAFile != '\0')
        EasySetopt(pCurl, CURLOPT_CAINFO, pszCAFile);
}

curl_slist* CCurl::SlistAppend(curl_slist* pList, const char* pszLine)
{
    return Api().loaded ? Api().slist_append(pList, pszLine) : nullptr;
}

void CCurl::SlistFreeAll(curl_slist* pList)
{
    if (Api().loaded)
        Api().slist_free_all(pList);
}

CURLU* CCurl::Url()
{
    return Api().loaded ? Api().url() : nullptr;
}

void CCurl::UrlCleanup(CURLU* pUrl)
{
    if (Api().loaded)
        Api().url_cleanup(pUrl);
}

CURLUcode CCurl::UrlSet(CURLU* pUrl, CURLUPart part, const char* pszContent, unsigned int nFlags)
{
    return Api().loaded ? Api().url_set(pUrl, part, pszContent, nFlags) : CURLUE_BAD_HANDLE;
}

CURLUcode CCurl::UrlGet(CURLU* pUrl, CURLUPart part, char** ppszContent, unsigned int nFlags)
{
    if (ppszContent != nullptr)
        *ppszContent = nullptr;
    return Api().loaded ? Api().url_get(pUrl, part, ppszContent, nFlags) : CURLUE_BAD_HANDLE;
}

time_t CCurl::Getdate(const char* pszDate)
{
    return Api().loaded ? Api().getdate(pszDate, nullptr) : -1;
}
