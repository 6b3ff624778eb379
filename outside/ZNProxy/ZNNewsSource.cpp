#include "outside/ZNProxy/ZNNewsSource.h"

#include "outside/ZNProxy/ZNRecord.h"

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
