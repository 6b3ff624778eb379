#include "outside/ZNProxy/ZNStockNews.h"

#include "outside/ZNProxy/ZNRecord.h"
#include "outside/simmarket/SimCalendar.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

CZNStockNews::CZNStockNews(CZNNewsSource& source, const CZNSymbols& symbols, CZNNotifier& notifier)
    : m_source(source)
    , m_symbols(symbols)
    , m_notifier(notifier)
{
}

ZNHANDLE CZNStockNews::Open(LPCSTR pszKey1, LPCSTR pszKey2, int nKey)
{
    if (pszKey1 == nullptr || *pszKey1 == '\0' || pszKey2 == nullptr || strlen(pszKey2) != 8 || nKey <= 0)
        return 0;
    const LONG date = atol(pszKey2);
    if (date < 19700101)
        return 0;
    const int symbol = m_symbols.FindSymbol(pszKey1);
    if (symbol < 0)
        return 0;
    CHandle news;
    news.m_strKey1 = pszKey1;
    news.m_strKey2 = pszKey2;
    news.m_nKey = nKey;
    news.m_nSymbol = symbol;
    news.m_nDate = date;
    const ZNHANDLE handle = m_source.NewHandle();
    m_handles[handle] = news;
    return handle;
}

void CZNStockNews::Close(ZNHANDLE hNews)
{
    m_handles.erase(hNews);
}

BOOL CZNStockNews::Clear(ZNHANDLE hNews)
{
    auto it = m_handles.find(hNews);
    if (it == m_handles.end())
        return FALSE;
    it->second.m_nClearedUpTo = m_source.GetHandledUpTo();
    return TRUE;
}

BOOL CZNStockNews::GetHeadlines(ZNHANDLE hNews, std::vector<ZNStockNewsHeadline>& headlines) const
{
    headlines.clear();
    auto it = m_handles.find(hNews);
    if (it == m_handles.end())
        return FALSE;
    const CHandle& news = it->second;
    const std::vector<CSimNews> day = m_source.SymbolDay(news.m_nSymbol, news.m_nDate);
    for (size_t i = 0; i < day.size(); ++i) {
        if (!m_source.HasAppeared(day[i]) || day[i].m_nTime <= news.m_nClearedUpTo)
            continue;
        ZNStockNewsHeadline headline;
        memset(&headline, 0, sizeof(headline));
        ZNCopyText(headline.m_szKey, sizeof(headline.m_szKey), news.m_strKey1);
        ZNCopyText(headline.m_szText1, sizeof(headline.m_szText1), ZN_NEWS_PROVIDER);
        ZNCopyText(headline.m_szText2, sizeof(headline.m_szText2), news.m_strKey2);
        char szTime[8];
        snprintf(szTime, sizeof(szTime), "%06d", ZNHhmmss(day[i].m_nTime));
        ZNCopyText(headline.m_szText3, sizeof(headline.m_szText3), szTime);
        headline.m_nNumber = static_cast<short>(i + 1);
        ZNCopyText(headline.m_szTitle, sizeof(headline.m_szTitle), day[i].m_strHeadline.c_str());
        headlines.push_back(headline);
    }
    return TRUE;
}

BOOL CZNStockNews::GetDetail(ZNHANDLE hNews, LPCSTR pszProvider, LPCSTR pszDate, int nNumber, std::string& text) const
{
    text.clear();
    auto it = m_handles.find(hNews);
    if (it == m_handles.end() || pszProvider == nullptr || strcmp(pszProvider, ZN_NEWS_PROVIDER) != 0
        || pszDate == nullptr || it->second.m_strKey2 != pszDate)
        return FALSE;
    const CHandle& news = it->second;
    const std::vector<CSimNews> day = m_source.SymbolDay(news.m_nSymbol, news.m_nDate);
    if (nNumber < 1 || nNumber > static_cast<int>(day.size()) || !m_source.HasAppeared(day[nNumber - 1]))
        return FALSE;
    text = m_source.Article(day[nNumber - 1], news.m_nDate);
    if (IsRevised(news, nNumber) && m_source.HasRevisionAppeared(day[nNumber - 1]))
        text += std::string("\r\n") + CZNNewsSource::RevisionNote();
    return TRUE;
}

void CZNStockNews::Handle(const CSimEvent& event)
{
    if (!m_notifier.HasWindow())
        return;
    const LONG date = SimLocalDate(event.m_nTime);
    int nNumber = 0;
    for (const auto& [handle, news] : m_handles) {
        if (news.m_nSymbol != event.m_nSymbol || news.m_nDate != date)
            continue;
        if (nNumber == 0) {
            const std::vector<CSimNews> day = m_source.SymbolDay(event.m_nSymbol, date);
            for (size_t i = 0; i < day.size() && nNumber == 0; ++i) {
                if (day[i].m_nTime == event.m_nTime && day[i].m_strHeadline == event.m_strText)
                    nNumber = static_cast<int>(i) + 1;
            }
            if (nNumber == 0)
                return;
        }
        Post(ZNS_StockNewsHeadline, news, nNumber);
    }
}

void CZNStockNews::Flush(LONGLONG nNow)
{
    const LONGLONG nLast = m_nLastFlush;
    m_nLastFlush = nNow;
    if (nLast == 0 || !m_notifier.HasWindow())
        return;
    for (const auto& [handle, news] : m_handles) {
        const std::vector<CSimNews> day = m_source.SymbolDay(news.m_nSymbol, news.m_nDate);
        for (size_t i = 0; i < day.size(); ++i) {
            const LONGLONG nDue = day[i].m_nTime + CZNNewsSource::kRevisionDelay;
            const int nNumber = static_cast<int>(i) + 1;
            if (nDue > nLast && nDue <= nNow && IsRevised(news, nNumber))
                Post(ZNS_StockNewsDetail, news, nNumber);
        }
    }
}

void CZNStockNews::Post(int nKind, const CHandle& news, int nNumber)
{
    ZNStockNewsNotify notify;
    memset(&notify, 0, sizeof(notify));
    ZNCopyText(notify.m_szKey1, sizeof(notify.m_szKey1), news.m_strKey1);
    ZNCopyText(notify.m_szKey2, sizeof(notify.m_szKey2), news.m_strKey2);
    notify.m_nKey = news.m_nKey;
    notify.m_nHeadline = nNumber;
    m_notifier.Post(nKind, &notify, sizeof(notify));
}
