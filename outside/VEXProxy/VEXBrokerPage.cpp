/*
 * Posts a form to one of the brokerage's pages and hands back the body it answers.
 * VEXAskBrokerPage joins address and page, builds the form from the escaped account, the token
 * fields and the caller's own fields, and lets Collect gather the answer. The token is cut from a
 * SHA-1 over account, minute stamp and salt. The salt is read from the key file anew for each
 * request, so nothing is kept between calls.
 */
#include "outside/VEXProxy/VEXBrokerPage.h"

#include "outside/simmarket/SimCalendar.h"
#include "platform/core/Clock.h"
#include "platform/core/Curl.h"
#include "platform/kernel/AppPaths.h"

#include <nettle/base64.h>
#include <nettle/sha1.h>
#include <pugixml.hpp>
#include <sys/stat.h>

#include <ctime>
#include <fstream>
#include <memory>

namespace {

const char kSaltName[] = "CheckSalt=";
const off_t kMaxKeyFile = 64 * 1024;
const size_t kTokenLength = 16;

const long kConnectTimeoutMs = 2000;
const long kTimeoutMs = 5000;
// A page far beyond any account's is no answer.
const size_t kMaxAnswer = 1 << 20;

// libcurl calls this for each piece of the body. Returning fewer bytes than it was given makes
// libcurl abort the transfer, so an answer that grows past kMaxAnswer fails the whole request
// instead of being cut short.
size_t Collect(char* pData, size_t nSize, size_t nCount, void* pUser)
{
    auto* pText = static_cast<std::string*>(pUser);
    const size_t nBytes = nSize * nCount;
    if (pText->size() + nBytes > kMaxAnswer)
        return 0;
    pText->append(pData, nBytes);
    return nBytes;
}

// The token salt the connector shares with the brokerage, from the key file
// it reads; empty when the file is missing or others than its owner may read it.
std::string CheckSalt()
{
    const std::string path = ZulWritableRoot() + "/Config/tsKOR.keys";
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || (info.st_mode & 077) != 0
        || info.st_size > kMaxKeyFile)
        return std::string();
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        // With CRLF line ends the '\r' would stay at the end of the salt and change the digest.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // sizeof counts the terminating zero, so 10 characters are compared and skipped.
        if (line.compare(0, sizeof kSaltName - 1, kSaltName) == 0)
            return line.substr(sizeof kSaltName - 1);
    }
    return std::string();
}

} // namespace

std::string VEXBrokerTokenFields(const std::string& account)
{
    const std::string salt = CheckSalt();
    if (salt.empty())
        return std::string();
    // The offset is added before gmtime_r splits the time as UTC, so the stamp does not depend on
    // the machine's own time zone.
    const time_t local = static_cast<time_t>(CProcessClock::WallMicros() / 1000000 + SIM_LOCAL_OFFSET_MS / 1000);
    std::tm parts {};
    gmtime_r(&local, &parts);
    char stamp[16];
    std::strftime(stamp, sizeof stamp, "%Y%m%d%H%M", &parts);
    const std::string text = account + stamp + salt;
    sha1_ctx sha;
    sha1_init(&sha);
    sha1_update(&sha, text.size(), reinterpret_cast<const uint8_t*>(text.data()));
    uint8_t digest[SHA1_DIGEST_SIZE];
    sha1_digest(&sha, sizeof digest, digest);
    // 20 digest bytes make 28 characters. base64_encode_raw writes no terminator; the extra zeroed
    // byte is one.
    char encoded[BASE64_ENCODE_RAW_LENGTH(SHA1_DIGEST_SIZE) + 1] = {};
    base64_encode_raw(encoded, sizeof digest, digest);
    // The digest's Base64 is letters, digits, '+', '/' and '=': '+' and '/' are escaped.
    std::string token;
    // The cut to 16 characters comes before the escaping, so a token with one '+' takes 18
    // characters in the form.
    for (size_t i = 0; i < kTokenLength; ++i)
        token += encoded[i] == '+' ? "%2B" : encoded[i] == '/' ? "%2F" : std::string(1, encoded[i]);
    return std::string("&t0=") + stamp + "&t1=" + token;
}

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
    // The query server proves the account as the connector does, by the token.
    const std::string body
        = std::string("u0=") + pEscaped.get() + VEXBrokerTokenFields(strAccount.GetString()) + strFields;
    // Collect appends, so text left from an earlier call would end up in front of this answer.
    // After a failure the string may hold part of a body.
    pAnswer->clear();
    CCurl::EasySetopt(pCurl.get(), CURLOPT_URL, url.c_str());
    CCurl::EasySetopt(pCurl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    CCurl::EasySetopt(pCurl.get(), CURLOPT_NOSIGNAL, 1L);
    CCurl::EasySetopt(pCurl.get(), CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
    CCurl::EasySetopt(pCurl.get(), CURLOPT_TIMEOUT_MS, kTimeoutMs);
    CCurl::EasySetopt(pCurl.get(), CURLOPT_ACCEPT_ENCODING, "");
    // libcurl keeps only the pointer to the form, so body has to live until EasyPerform has
    // returned.
    CCurl::EasySetopt(pCurl.get(), CURLOPT_POSTFIELDS, body.c_str());
    CCurl::EasySetopt(pCurl.get(), CURLOPT_WRITEFUNCTION, Collect);
    CCurl::EasySetopt(pCurl.get(), CURLOPT_WRITEDATA, pAnswer);
    long nStatus = 0;
    return CCurl::EasyPerform(pCurl.get()) == CURLE_OK
        && CCurl::EasyGetinfo(pCurl.get(), CURLINFO_RESPONSE_CODE, &nStatus) == CURLE_OK && nStatus == 200;
}
