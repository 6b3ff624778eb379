#include "outside/ZNProxy/ZNProviderNews.h"

#include "outside/ZNProxy/ZNRecord.h"
#include "outside/simmarket/SimCalendar.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <strings.h>

CZNProviderNews::CZNProviderNews(CZNNewsSource& source, CZNNotifier& notifier, const CZNServerClock& clock)
    : m_source(source)
    , m_notifier(notifier)
    , m_clock(clock)
{
}

BOOL CZNProviderNews::Add(LPCSTR pszProvider)
{
    if (pszProvider == nullptr || strcasecmp(pszProvider, ZN_NEWS_PROVIDER) != 0)
        return FALSE;
    ++m_nSubscribers;
    return TRUE;
}

BOOL CZNProviderNews::Remove(LPCSTR pszProvider)
{
    if (pszProvider == nullptr || strcasecmp(pszProvider, ZN_NEWS_PROVIDER) != 0 || m_nSubscribers == 0)
        return FALSE;
    --m_nSubscribers;
    return TRUE;
}

BOOL CZNProviderNews::GetDays(std::vector<ZNNewsDay>& days) const
{
    days.clear();
    if (!m_source.IsOpen())
        return FALSE;
    const LONG today = SimLocalDate(std::max(m_source.GetHandledUpTo(), m_clock.Now()));
    std::vector<LONG> dates;
    for (LONG date = SimIsTradingDay(today) ? today : SimPrevTradingDay(today); dates.size() < 5;
         date = SimPrevTradingDay(date))
        dates.insert(dates.begin(), date);
    for (LONG date : dates) {
        ZNNewsDay record;
        memset(&record, 0, sizeof(record));
        ZNCopyText(record.m_szProvider, sizeof(record.m_szProvider), ZN_NEWS_PROVIDER);
        ZNCopyDate(record.m_szDate, sizeof(record.m_szDate), date);
        record.m_nCount = static_cast<short>(m_source.AppearedCount(m_source.Day(date)));
        record.m_dwTag = static_cast<DWORD>(date);
        days.push_back(record);
    }
    return TRUE;
}

ZNHANDLE CZNProviderNews::OpenDay(LPCSTR pszDate)
{
    if (pszDate == nullptr || strlen(pszDate) != 8 || atol(pszDate) < 19700101 || !m_source.IsOpen())
        return 0;
    const ZNHANDLE handle = m_source.NewHandle();
    m_days[handle] = atol(pszDate);
    return handle;
}

void CZNProviderNews::CloseDay(ZNHANDLE hDay)
{
    m_days.erase(hDay);
}

LONG CZNProviderNews::GetDayDate(ZNHANDLE hDay) const
{
    auto it = m_days.find(hDay);
    return it == m_days.end() ? 0 : it->second;
}

int CZNProviderNews::GetHeadlines(ZNHANDLE hDay, int nStart, int nCount, std::vector<ZNNewsHeadline>& headlines) const
{
    headlines.clear();
    auto it = m_days.find(hDay);
    if (it == m_days.end() || !m_source.IsOpen() || nStart < 1 || nCount <= 0)
        return 0;
    const std::vector<CSimNews> day = m_source.Day(it->second);
    const int nLast = std::min(nStart + nCount - 1, m_source.AppearedCount(day));
    for (int serial = nStart; serial <= nLast; ++serial) {
        const CSimNews& item = day[serial - 1];
        ZNNewsHeadline headline;
        memset(&headline, 0, sizeof(headline));
        ZNCopyText(headline.m_szProvider, sizeof(headline.m_szProvider), ZN_NEWS_PROVIDER);
        ZNCopyDate(headline.m_szDate, sizeof(headline.m_szDate), it->second);
        snprintf(headline.m_szTime, sizeof(headline.m_szTime), "%06d", ZNHhmmss(item.m_nTime));
        headline.m_cCode = 'N';
        ZNCopyText(headline.m_szText, sizeof(headline.m_szText), m_source.CodeOf(item.m_nSymbol));
        headline.m_nSerial = static_cast<short>(serial);
        ZNCopyText(headline.m_szTitle, sizeof(headline.m_szTitle), item.m_strHeadline.c_str());
        headlines.push_back(headline);
    }
    return static_cast<int>(headlines.size());
}

BOOL CZNProviderNews::GetDetail(LONG nDate, int nSerial, std::string& text) const
{
    text.clear();
    if (!m_source.IsOpen())
        return FALSE;
    const std::vector<CSimNews> day = m_source.Day(nDate);
    if (nSerial < 1 || nSerial > static_cast<int>(day.size()) || !m_source.HasAppeared(day[nSerial - 1]))
        return FALSE;
    text = m_source.Article(day[nSerial - 1], nDate);
    return TRUE;
}

void CZNProviderNews::Handle(const CSimEvent& event)
{
    if (!m_notifier.HasWindow() || m_nSubscribers == 0)
        return;
    const LONG date = SimLocalDate(event.m_nTime);
    const std::vector<CSimNews> day = m_source.Day(date);
    for (size_t i = 0; i < day.size(); ++i) {
        if (day[i].m_nTime != event.m_nTime || day[i].m_strHeadline != event.m_strText)
            continue;
        ZNNewsNotify notify;
        memset(&notify, 0, sizeof(notify));
        ZNCopyText(notify.m_szProvider, sizeof(notify.m_szProvider), ZN_NEWS_PROVIDER);
        ZNCopyDate(notify.m_szDate, sizeof(notify.m_szDate), date);
        notify.m_nStart = static_cast<int>(i) + 1;
        notify.m_nCount = 1;
        m_notifier.Post(ZNS_NewsTick, &notify, sizeof(notify));
        break;
    }
}
