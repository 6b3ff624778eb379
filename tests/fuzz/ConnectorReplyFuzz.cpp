// The connector's replies: the text the brokerage sends back is read by
// every endpoint of every market and sub-command the request factory makes,
// each endpoint once per page, and read again after a reset; nothing may
// throw, read past the text or leave the endpoint unusable.
#include "connector/RequestFactory.h"
#include "connector/TradeResult.h"
#include "connector/XMLParser.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

const int kAllCapabilities = 31;
const int kLastSub = 80;

std::vector<std::unique_ptr<CXMLParser>> MakeEndpoints()
{
    std::vector<std::unique_ptr<CXMLParser>> kept;
    std::set<std::string> pages;
    for (int nMarket = TS_MARKET_ACCOUNT; nMarket <= TS_MARKET_CROSS; ++nMarket) {
        for (int nSub = 0; nSub <= kLastSub; ++nSub) {
            CPtrArray endpoints;
            if (!CreateEndpoints(kAllCapabilities, nMarket, nSub, endpoints))
                CreateEndpoints(0, nMarket, nSub, endpoints);
            for (INT_PTR i = 0; i < endpoints.GetSize(); ++i) {
                std::unique_ptr<CXMLParser> pEndpoint(static_cast<CXMLParser*>(endpoints[i]));
                const std::string strKey = std::string(pEndpoint->GetPage().GetString()) + "/"
                    + pEndpoint->GetApiName().GetString() + "/" + std::to_string(nMarket) + "/" + std::to_string(nSub);
                if (pages.insert(strKey).second)
                    kept.push_back(std::move(pEndpoint));
            }
        }
    }
    return kept;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::vector<std::unique_ptr<CXMLParser>> s_endpoints = MakeEndpoints();
    const CString strReply(std::string(reinterpret_cast<const char*>(data), size).c_str());
    for (const std::unique_ptr<CXMLParser>& pEndpoint : s_endpoints) {
        for (int nRead = 0; nRead < 2; ++nRead) {
            pEndpoint->ResetReply();
            CTradeResult result;
            pEndpoint->ParseReply(strReply, &result);
            result.GetXml();
        }
    }
    return 0;
}
