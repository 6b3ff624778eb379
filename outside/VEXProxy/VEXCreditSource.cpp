#include "outside/VEXProxy/VEXCreditSource.h"

#include "platform/kernel/AppPaths.h"

#include "platform/core/Curl.h"
#include <pugixml.hpp>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

const char kCreditPage[] = "eCredit.aspx";
const long kConnectTimeoutMs = 2000;
const long kTimeoutMs = 5000;
// A credit page far beyond any account's is no answer.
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

double Amount(const pugi::xml_node& node, const char* pszName)
{
    return std::atof(node.attribute(pszName).as_string());
}

int32_t Whole(const pugi::xml_node& node, const char* pszName)
{
    return static_cast<int32_t>(std::atoll(node.attribute(pszName).as_string()));
}

}

std::string CVEXCreditSource::ServiceAddress()
{
    const std::string path = ZulFindInstallFile("Config\\SimBroker.xml");
    pugi::xml_document doc;
    if (path.empty() || !doc.load_file(path.c_str()))
        return std::string();
    return doc.child("TSInitData").child("StockServer").text().as_string();
}

BOOL CVEXCreditSource::Fetch(const std::string& strAddress, const CString& strAccount, CVEXCreditTables* pTables)
{
    if (pTables == NULL || strAddress.empty() || strAccount.IsEmpty())
        return FALSE;
    std::unique_ptr<CURL, void (*)(CURL*)> pCurl(CCurl::EasyInit(), CCurl::EasyCleanup);
    if (!pCurl)
        return FALSE;
    std::unique_ptr<char, void (*)(void*)> pEscaped(
        CCurl::EasyEscape(pCurl.get(), strAccount.GetString(), strAccount.GetLength()), CCurl::Free);
    if (!pEscaped)
        return FALSE;
    const std::string url = strAddress + (strAddress.back() == '/' ? "" : "/") + kCreditPage;
    const std::string body = std::string("u0=") + pEscaped.get();
    std::string answer;
    CCurl::EasySetopt(pCurl.get(), CURLOPT_URL, url.c_str());
    CCurl::EasySetopt(pCurl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    CCurl::EasySetopt(pCurl.get(), CURLOPT_NOSIGNAL, 1L);
    CCurl::EasySetopt(pCurl.get(), CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
    CCurl::EasySetopt(pCurl.get(), CURLOPT_TIMEOUT_MS, kTimeoutMs);
    CCurl::EasySetopt(pCurl.get(), CURLOPT_ACCEPT_ENCODING, "");
    CCurl::EasySetopt(pCurl.get(), CURLOPT_POSTFIELDS, body.c_str());
    CCurl::EasySetopt(pCurl.get(), CURLOPT_WRITEFUNCTION, Collect);
    CCurl::EasySetopt(pCurl.get(), CURLOPT_WRITEDATA, &answer);
    long nStatus = 0;
    if (CCurl::EasyPerform(pCurl.get()) != CURLE_OK
        || CCurl::EasyGetinfo(pCurl.get(), CURLINFO_RESPONSE_CODE, &nStatus) != CURLE_OK || nStatus != 200)
        return FALSE;
    return Parse(answer, pTables);
}

BOOL CVEXCreditSource::Parse(const std::string& strAnswer, CVEXCreditTables* pTables)
{
    pugi::xml_document doc;
    if (pTables == NULL || !doc.load_buffer(strAnswer.data(), strAnswer.size()))
        return FALSE;
    const pugi::xml_node result = doc.child("Result");
    const pugi::xml_node data = result.child("Data");
    const pugi::xml_node summary = data.child("Summary");
    if (!summary)
        return FALSE;
    CVEXCreditTables tables;
    tables.nDate = static_cast<int>(std::atol(std::string(result.attribute("ServerTime").as_string()).substr(0, 8).c_str()));
    tables.summary.nStatus = Whole(summary, "Status");
    tables.summary.dFinancingLimit = Amount(summary, "FinancingLimit");
    tables.summary.dFinancingLeft = Amount(summary, "FinancingLeft");
    tables.summary.dShortLimit = Amount(summary, "ShortLimit");
    tables.summary.dShortLeft = Amount(summary, "ShortLeft");
    tables.summary.dRatio = Amount(summary, "Ratio");
    tables.summary.dLoan = Amount(summary, "Loan");
    tables.summary.dCollateral = Amount(summary, "Collateral");
    for (const pugi::xml_node row : data.children("Row")) {
        TDFRecord_F023 record {};
        std::strncpy(record.szSymbol, row.attribute("StockID").as_string(), sizeof(record.szSymbol) - 1);
        record.nKind = Whole(row, "Kind");
        record.nQuantity = Whole(row, "Qty");
        record.nDate = Whole(row, "Date");
        record.dPrice = Amount(row, "Price");
        record.nAmount1 = Whole(row, "Amount1");
        record.nAmount2 = Whole(row, "Amount2");
        const double dWorth = record.dPrice * record.nQuantity;
        if (record.nKind == 5 && record.nAmount1 != 0)
            record.dRatio = dWorth / record.nAmount1 * 100;
        else if (record.nKind == 6 && dWorth != 0)
            record.dRatio = (static_cast<double>(record.nAmount1) + record.nAmount2) / dWorth * 100;
        tables.positions.push_back(record);
    }
    *pTables = std::move(tables);
    return TRUE;
}
