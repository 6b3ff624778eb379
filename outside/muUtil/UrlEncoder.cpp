#include "outside/muUtil/UrlEncoder.h"

#include "platform/core/Curl.h"

CString CUrlEncoder::Encode(const CString& strText)
{
    if (strText.IsEmpty())
        return CString();
    char* pszEncoded = CCurl::EasyEscape(nullptr, strText.GetString(), strText.GetLength());
    if (pszEncoded == nullptr)
        return CString();
    CString strEncoded(pszEncoded);
    CCurl::Free(pszEncoded);
    return strEncoded;
}

CString CUrlEncoder::Decode(const CString& strText)
{
    if (strText.IsEmpty())
        return CString();
    int nLength = 0;
    char* pszDecoded = CCurl::EasyUnescape(nullptr, strText.GetString(), strText.GetLength(), &nLength);
    if (pszDecoded == nullptr)
        return CString();
    CString strDecoded(pszDecoded);
    CCurl::Free(pszDecoded);
    return strDecoded;
}
