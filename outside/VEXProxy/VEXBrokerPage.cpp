#include "outside/VEXProxy/VEXBrokerPage.h"

#include "platform/core/Curl.h"
#include "platform/kernel/AppPaths.h"

#include <pugixml.hpp>

#include <memory>

namespace {

const long kConnectTimeoutMs = 2000;
const long kTimeoutMs = 5000;
// A page far beyond any account's is no answer.
const size_t kMaxAnswer = 1 << 20;

size_t Collect(char* pData, size_t nSize, size_t nCount, void* pUser)
{
    auto* pText = static_cast<std::string*>(pUser);
    const size_t nBytes = nSize * nCount;
    if (pText->size() + nBytes > kMaxAnswer)
        return 0;
    pText->append(pData, nBytes);
    return nBytes;
}

} // namespace

std::string VEXBrokerServiceAddress()
{
    const std::string path = ZulFindInstallFile("Config\\SimBroker.xml");
    pugi::xml_document doc;
    if (path.empty() || !doc.load_file(path.c_str()))
        return std::string();
    return doc.child("TSInitData").child("StockServer").text().as_string();
}

BOOL VEXAskBrokerPage(const std::string& strAddress, const char* pszPage, const CString& strAccount,
    const std::string& strFields, std::string* pAnswer)
{
    if (pAnswer == NULL || strAddress.empty() || strAccount.IsEmpty())
        return FALSE;
    std::unique_ptr<CURL, void (*)(CURL*)> pCurl(CCurl::EasyInit(), CCurl::EasyCleanup);
    if (!pCurl)
        return FALSE;
    std::unique_ptr<char, void (*)(void*)> pEscaped(
        CCurl::EasyEscape(pCurl.get(), strAccount.GetString(), strAccount.GetLength()), CCurl::Free);
    if (!pEscaped)
        return FALSE;
    const std::string url = strAddress + (strAddress.back() == '/' ? "" : "/") + pszPage;
    const std::string body = std::string("u0=") + pEscaped.get() + strFields;
    pAnswer->clear();
    CCurl::EasySetopt(pCurl.get(), CURLOPT_URL, url.c_str());
    CCurl::EasySetopt(pCurl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    CCurl::EasySetopt(pCurl.get(), CURLOPT_NOSIGNAL, 1L);
    CCurl::EasySetopt(pCurl.get(), CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
    CCurl::EasySetopt(pCurl.get(), CURLOPT_TIMEOUT_MS, kTimeoutMs);
    CCurl::EasySetopt(pCurl.get(), CURLOPT_ACCEPT_ENCODING, "");
    CCurl::EasySetopt(pCurl.get(), CURLOPT_POSTFIELDS, body.c_str());
    CCurl::EasySetopt(pCurl.get(), CURLOPT_WRITEFUNCTION, Collect);
    CCurl::EasySetopt(pCurl.get(), CURLOPT_WRITEDATA, pAnswer);
    long nStatus = 0;
    return CCurl::EasyPerform(pCurl.get()) == CURLE_OK
        && CCurl::EasyGetinfo(pCurl.get(), CURLINFO_RESPONSE_CODE, &nStatus) == CURLE_OK && nStatus == 200;
}
