#include "outside/ZNProxy/ZNOptionCatalogue.h"

#include "outside/ZNProxy/ZNExchanges.h"
#include "outside/ZNProxy/ZNServer.h"

#include <cstring>

namespace {

CString ExchangeText(int nExchID)
{
    std::vector<ZNExchInfo> exchanges;
    ZNGetExchangeInfos(exchanges);
    for (const ZNExchInfo& exchange : exchanges) {
        if (exchange.m_nExchID == nExchID)
            return CString(exchange.m_szName, static_cast<int>(strnlen(exchange.m_szName, sizeof(exchange.m_szName))));
    }
    return CString();
}

} // namespace

BOOL ZNGetOptionCatalogue(std::vector<CZNCatalogueRow>& rows)
{
    rows.clear();
    CZNServer& server = CZNServer::Get();
    auto lock = server.Lock();
    if (!server.Feed().IsOpen())
        return FALSE;
    // Every option product trades on the futures exchange.
    const CString strExchange = ExchangeText(ZN_EXCH_TAIFEX);
    for (const CSimProduct& product : server.Feed().Market().GetUniverse().m_products) {
        if (!product.m_bOption || product.m_strCatalogueName.IsEmpty())
            continue;
        rows.push_back({strExchange, product.m_strCatalogueGroup, product.m_strCatalogueSubgroup,
            product.m_strCatalogueName, product.m_strProduct + "00.TF"});
    }
    return !rows.empty();
}
