/*
 * Translates between the market's exchange codes and the numbers, suffixes, names and currencies
 * the records carry, all from one constant table. The two lookups scan it by code, while
 * ZNGetExchangeInfos copies it out as records with their active flags clear. ZNMarkServedExchanges
 * then works on that filled list, so it has to run second.
 */
#include "outside/ZNProxy/ZNExchanges.h"

#include "outside/ZNProxy/ZNRecord.h"
#include "outside/simmarket/SimMarket.h"

#include <cstring>

namespace {

struct CExchName {
    const char* m_pszCode;
    int m_nNumber;
    const char* m_pszSuffix;
    const char* m_pszName;
    const char* m_pszCurrency;
};

// The row order is also the order of the records handed to callers.
const CExchName kExchanges[] = {
    {"TWSE", ZN_EXCH_TWSE, "TW", "臺灣證券交易所", "TWD"},
    {"TPEx", ZN_EXCH_TPEX, "TW", "證券櫃檯買賣中心", "TWD"},
    {"TAIFEX", ZN_EXCH_TAIFEX, "TF", "臺灣期貨交易所", "TWD"},
    {"HKEX", ZN_EXCH_HKEX, "HK", "香港交易所", "HKD"},
    {"SSE", ZN_EXCH_SSE, "SH", "上海證券交易所", "CNY"},
    {"SZSE", ZN_EXCH_SZSE, "SZ", "深圳證券交易所", "CNY"},
    {"TPFX", ZN_EXCH_FX, "FX", "外匯", "TWD"},
};

} // namespace

int ZNExchangeNumber(const CString& strExchange)
{
    for (const CExchName& exch : kExchanges) {
        if (strExchange == exch.m_pszCode)
            return exch.m_nNumber;
    }
    return 0;
}

CString ZNExchangeCurrency(const CString& strExchange)
{
    for (const CExchName& exch : kExchanges) {
        if (strExchange == exch.m_pszCode)
            return exch.m_pszCurrency;
    }
    return CString();
}

void ZNGetExchangeInfos(std::vector<ZNExchInfo>& exchanges)
{
    exchanges.clear();
    for (const CExchName& exch : kExchanges) {
        ZNExchInfo info;
        // Zeroing leaves the active flag at 0 until ZNMarkServedExchanges sets it.
        memset(&info, 0, sizeof(info));
        info.m_nExchID = static_cast<short>(exch.m_nNumber);
        ZNCopyText(info.m_szSuffix, sizeof(info.m_szSuffix), exch.m_pszSuffix);
        ZNCopyText(info.m_szName, sizeof(info.m_szName), exch.m_pszName);
        ZNCopyText(info.m_szCode, sizeof(info.m_szCode), exch.m_pszCode);
        exchanges.push_back(info);
    }
}

void ZNMarkServedExchanges(const CSimMarket& market, std::vector<ZNExchInfo>& exchanges)
{
    // Flags are only ever set here, so a list used again keeps its earlier marks. An instrument of
    // an exchange outside the table gets number 0 and marks no record unless one carries that
    // number.
    for (int i = 0; i < market.GetCount(); ++i) {
        const int nExch = ZNExchangeNumber(market.GetInstrument(i).m_strExchange);
        for (ZNExchInfo& info : exchanges)
            if (info.m_nExchID == nExch)
                info.m_nActive = 1;
    }
}
