/*
 * Reads the catalogued option products from the simulated market while holding the server's lock,
 * and gives them as rows, by symbol or with their series. ZNFindOptionProduct yields the index
 * that ZNGetOptionProductSymbols takes. It counts in the market's whole product list, uncatalogued
 * ones included, so it is not a row number of ZNGetOptionCatalogue.
 */
#include "outside/ZNProxy/ZNOptionCatalogue.h"

#include "outside/ZNProxy/ZNExchanges.h"
#include "outside/ZNProxy/ZNServer.h"

#include <cstring>

namespace {

// An unknown exchange gives an empty text. The length is bounded by the array, so a name that
// fills it without a closing zero is still read correctly.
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

const CString kProductSuffix = "00.TF";

// All three functions use this one test, so a product that is listed can also be found and
// expanded.
BOOL IsCatalogued(const CSimProduct& product)
{
    return product.m_bOption && !product.m_strCatalogueName.IsEmpty();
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
        if (!IsCatalogued(product))
            continue;
        rows.push_back({strExchange, product.m_strCatalogueGroup, product.m_strCatalogueSubgroup,
            product.m_strCatalogueName, product.m_strProduct + kProductSuffix});
    }
    return !rows.empty();
}

int ZNFindOptionProduct(LPCSTR pszCode)
{
    CZNServer& server = CZNServer::Get();
    auto lock = server.Lock();
    if (pszCode == nullptr || !server.Feed().IsOpen())
        return -1;
    const std::vector<CSimProduct>& products = server.Feed().Market().GetUniverse().m_products;
    for (size_t i = 0; i < products.size(); ++i) {
        // The product's code with the suffix must equal the whole text: "TXO" matches "TXO00.TF"
        // but not "TXO".
        if (IsCatalogued(products[i]) && products[i].m_strProduct + kProductSuffix == pszCode)
            return static_cast<int>(i);
    }
    return -1;
}

BOOL ZNGetOptionProductSymbols(int nProduct, CString& strSymbols)
{
    strSymbols.Empty();
    CZNServer& server = CZNServer::Get();
    auto lock = server.Lock();
    if (!server.Feed().IsOpen())
        return FALSE;
    const CSimMarket& market = server.Feed().Market();
    const std::vector<CSimProduct>& products = market.GetUniverse().m_products;
    if (nProduct < 0 || nProduct >= static_cast<int>(products.size()) || !IsCatalogued(products[static_cast<size_t>(nProduct)]))
        return FALSE;
    const CSimProduct& product = products[static_cast<size_t>(nProduct)];
    // Each series brings its own leading comma, so a product without series gives the underlying
    // alone.
    strSymbols = product.m_strUnderlying;
    for (int i = 0; i < market.GetCount(); ++i) {
        const CSimInstrument& instrument = market.GetInstrument(i);
        if (instrument.m_nKind == SIM_KIND_OPTION && instrument.m_strProduct == product.m_strProduct)
            strSymbols += "," + instrument.m_strCode;
    }
    return TRUE;
}
