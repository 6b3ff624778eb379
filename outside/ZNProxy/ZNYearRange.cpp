#include "outside/ZNProxy/ZNYearRange.h"

#include "outside/ZNProxy/ZNBlock.h"
#include "outside/ZNProxy/ZNHtmlData.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNRecord.h"
#include "outside/ZNProxy/ZNServer.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

// Trading days in a year.
const int kYearDays = 240;

void Widen(int nHigh, int nLow, int* pnHigh, int* pnLow)
{
    if (nHigh > 0)
        *pnHigh = std::max(*pnHigh, nHigh);
    if (nLow > 0)
        *pnLow = *pnLow == 0 ? nLow : std::min(*pnLow, nLow);
}

} // namespace

BOOL ZNGetYearRange(LPCSTR pszCode, int* pnHigh, int* pnLow)
{
    *pnHigh = 0;
    *pnLow = 0;
    ZNHistBar* pBars = nullptr;
    int nBars = 0;
    if (ZNGetHistory(pszCode, ZN_HIST_DAYS, -1, 0, 0, kYearDays, TRUE, TRUE, &pBars, &nBars)) {
        for (int i = 0; i < nBars; ++i)
            Widen(pBars[i].m_nHigh, pBars[i].m_nLow, pnHigh, pnLow);
    }
    ZNFreeBuffer(pBars);
    CZNServer& server = CZNServer::Get();
    auto lock = server.Lock();
    const int nSymbol = server.Feed().IsOpen() ? server.Symbols().FindSymbol(pszCode) : -1;
    int values[ZNF_COUNT] = {};
    int nDate = 0;
    if (nSymbol < 0 || !server.Book().GetQuoteValues(nSymbol, values, &nDate))
        return FALSE;
    Widen(values[ZNF_HIGH], values[ZNF_LOW], pnHigh, pnLow);
    return *pnHigh > 0;
}

BOOL ZNGetYearRangeAttr(LPCSTR pszCodes, int nKind, char** ppRecords, int* pnCount)
{
    CZNServer& server = CZNServer::Get();
    std::vector<std::pair<std::string, int>> symbols;
    {
        auto lock = server.Lock();
        if (!server.Feed().IsOpen())
            return FALSE;
        for (int symbol : server.Symbols().ParseCodes(pszCodes)) {
            if (symbol < 0)
                continue;
            const CSimInstrument& instrument = server.Feed().Market().GetInstrument(symbol);
            symbols.emplace_back(instrument.m_strCode.GetString(), instrument.m_nDecimals);
        }
    }
    // The history is read outside the server's lock: the feed runs on while days are made.
    std::vector<ZNExtendAttr> attrs;
    for (const auto& [code, nDecimals] : symbols) {
        ZNExtendAttr attr;
        memset(&attr, 0, sizeof(attr));
        attr.m_nKind = static_cast<short>(nKind);
        int nHigh = 0;
        int nLow = 0;
        if (ZNGetYearRange(code.c_str(), &nHigh, &nLow)) {
            const std::string text = "V1=" + CZNHtmlData::FormatPrice(nKind == ZN_EXTATTR_YEARHIGH ? nHigh : nLow, nDecimals);
            ZNCopyText(attr.m_szValue, sizeof(attr.m_szValue), text.c_str());
        }
        attrs.push_back(attr);
    }
    return !attrs.empty() && ZNHandOut(attrs, ppRecords, pnCount);
}
