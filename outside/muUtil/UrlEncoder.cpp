#include "outside/muUtil/UrlEncoder.h"

#include <curl/curl.h>

CString CUrlEncoder::Encode(const CString& strText)
{
    if (strText.IsEmpty())
        return CString();
    char* pszEncoded = ::curl_easy_escape(nullptr, strText.GetString(), strText.GetLength());
    if (pszEncoded == nullptr)
        return CString();
    CString strEncoded(pszEncoded);
    ::curl_free(pszEncoded);
    return strEncoded;
}

CString CUrlEncoder::Decode(const CString& strText)
{
    if (strText.IsEmpty())
        return CString();
    int nLength = 0;
    char* pszDecoded = ::curl_easy_unescape(nullptr, strText.GetString(), strText.GetLength(), &nLength);
    if (pszDecoded == nullptr)
        return CString();
    CString strDecoded(pszDecoded);
    ::curl_free(pszDecoded);
    return strDecoded;
}
