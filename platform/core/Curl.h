// libcurl, opened the first time something asks for it: most runs fetch
// nothing for a while, and the library brings two dozen others (TLS,
// Kerberos, LDAP, IDN) whose loading and set-up would otherwise come first
// at every start. Each call is libcurl's function of the same name; without
// the library they fail as libcurl fails to begin (CURLE_FAILED_INIT, null).
#pragma once

#include <curl/curl.h>

#include <type_traits>

class CCurl {
public:
    CCurl() = delete;

    static CURL* EasyInit();
    static void EasyCleanup(CURL* pCurl);
    static void EasyReset(CURL* pCurl);
    static CURLcode EasyPerform(CURL* pCurl);
    static const char* EasyStrerror(CURLcode code);
    static char* EasyEscape(CURL* pCurl, const char* pszText, int nLength);
    static char* EasyUnescape(CURL* pCurl, const char* pszText, int nLength, int* pnOutLength);
    static void Free(void* p);

    // The value goes to libcurl as the kind the option takes: a number as a
    // long (or a curl_off_t for the large-number options), a function or an
    // object as a pointer.
    template <typename T>
    static CURLcode EasySetopt(CURL* pCurl, CURLoption option, T value)
    {
        if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            return SetoptNumber(pCurl, option, static_cast<curl_off_t>(value));
        else if constexpr (std::is_null_pointer_v<T>)
            return SetoptObject(pCurl, option, nullptr);
        else if constexpr (std::is_function_v<std::remove_pointer_t<T>>)
            return SetoptFunction(pCurl, option, reinterpret_cast<void (*)()>(value));
        else
            return SetoptObject(pCurl, option, static_cast<const void*>(value));
    }
    template <typename T>
    static CURLcode EasyGetinfo(CURL* pCurl, CURLINFO info, T* pAnswer)
    {
        return GetinfoInto(pCurl, info, static_cast<void*>(pAnswer));
    }

    // A handle made new for pszUrl over HTTP or HTTPS only, checking the
    // server's certificate and name, against pszCAFile's authorities when it
    // names a file; no signals, as it may run on any thread.
    static void ResetForWeb(CURL* pCurl, const char* pszUrl, const char* pszCAFile);

    static curl_slist* SlistAppend(curl_slist* pList, const char* pszLine);
    static void SlistFreeAll(curl_slist* pList);

    static CURLU* Url();
    static void UrlCleanup(CURLU* pUrl);
    static CURLUcode UrlSet(CURLU* pUrl, CURLUPart part, const char* pszContent, unsigned int nFlags);
    static CURLUcode UrlGet(CURLU* pUrl, CURLUPart part, char** ppszContent, unsigned int nFlags);

    static time_t Getdate(const char* pszDate);

private:
    static CURLcode SetoptNumber(CURL* pCurl, CURLoption option, curl_off_t nValue);
    static CURLcode SetoptObject(CURL* pCurl, CURLoption option, const void* pValue);
    static CURLcode SetoptFunction(CURL* pCurl, CURLoption option, void (*pfnValue)());
    static CURLcode GetinfoInto(CURL* pCurl, CURLINFO info, void* pAnswer);
};
