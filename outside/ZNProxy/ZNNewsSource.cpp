/*
 * Reads headlines and closing prices from the feed's market and turns them into text. Day is the
 * base of SymbolDay, and both give empty lists while the market is closed. CodeOf, NameOf and
 * Article use the market directly, so they need it open.
 */
#include "outside/ZNProxy/ZNNewsSource.h"

#include "outside/ZNProxy/ZNRecord.h"
#include "outside/simmarket/SimCalendar.h"

#include <cstdio>

std::vector<CSimNews> CZNNewsSource::Day(LONG nDate) const
{
    std::vector<CSimNews> day;
    if (m_feed.IsOpen())
        m_feed.Market().GetNews(nDate, day);
    return day;
}

std::vector<CSimNews> CZNNewsSource::SymbolDay(int nSymbol, LONG nDate) const
{
    std::vector<CSimNews> own;
    for (CSimNews& item : Day(nDate)) {
        if (item.m_nSymbol == nSymbol)
            own.push_back(std::move(item));
    }
    return own;
}

int CZNNewsSource::AppearedCount(const std::vector<CSimNews>& day) const
{
    int nCount = 0;
    // Stops at the first headline still to come, which is right only for a list in time order.
    while (nCount < static_cast<int>(day.size()) && HasAppeared(day[nCount]))
        ++nCount;
    return nCount;
}

std::string CZNNewsSource::Article(const CSimNews& item, LONG nDate) const
{
    const CSimInstrument& instrument = m_feed.Market().GetInstrument(item.m_nSymbol);
    char szWhen[32];
    snprintf(szWhen, sizeof(szWhen), "%08ld %06d", static_cast<long>(nDate), ZNHhmmss(item.m_nTime));
    return item.m_strHeadline + "\r\n" + szWhen + "\r\n\r\n" + instrument.m_strName.GetString() + "("
        + instrument.m_strCode.GetString() + ")\r\n本則新聞由模擬市場產生，僅供測試。";
}

BOOL CZNNewsSource::IsRevised(LONG nDate, int nSerial)
{
    // For 20240102 the date's part leaves 2 modulo 8, so serials 6, 14 and 22 are revised: 2 + 6 *
    // 5 = 32.
    return (static_cast<ULONGLONG>(nDate) * 7 + static_cast<ULONGLONG>(nSerial) * 5) % 8 == 0;
}

std::vector<std::pair<LONG, std::string>> CZNNewsSource::LastCloses(int nSymbol, LONG nDate, int n) const
{
    std::vector<std::pair<LONG, std::string>> closes;
    if (!m_feed.IsOpen() || n <= 0)
        return closes;
    const LONG to = SimPrevTradingDay(nDate);
    LONG from = to;
    // TO is already one of the n days, so n - 1 steps back are enough.
    for (int i = 1; i < n; ++i)
        from = SimPrevTradingDay(from);
    std::vector<CSimBar> bars;
    if (!m_feed.Market().GetDailyBars(nSymbol, from, to, bars))
        return closes;
    const int nDecimals = m_feed.Market().GetInstrument(nSymbol).m_nDecimals;
    LONGLONG nScale = 1;
    for (int i = 0; i < nDecimals; ++i)
        nScale *= 10;
    for (const CSimBar& bar : bars) {
        char szPrice[48];
        // The fraction is padded with zeros: 12305 with 2 decimals is "123.05". Without decimals
        // the whole number is used instead.
        snprintf(szPrice, sizeof(szPrice), "%lld.%0*lld", static_cast<long long>(bar.m_nClose / nScale), nDecimals,
            static_cast<long long>(bar.m_nClose % nScale));
        closes.emplace_back(bar.m_nDate, nDecimals > 0 ? szPrice : std::to_string(bar.m_nClose));
    }
    return closes;
}
