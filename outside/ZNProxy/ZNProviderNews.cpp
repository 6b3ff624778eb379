/*
 * Divides each day of market news among three providers and serves every provider's days,
 * headlines, tags and articles. The division is not stored: ProviderDay works it out anew from the
 * date and each item's position, and a serial counts from 1 within one provider and day. Handle
 * gathers the serials of arriving items for subscribed providers, and Flush, called with rising
 * times, posts them with the day starts and revisions. Opened days and tag arrays stay in maps
 * until the client closes or frees them.
 */
#include "outside/ZNProxy/ZNProviderNews.h"

#include "outside/ZNProxy/ZNRecord.h"
#include "outside/simmarket/SimCalendar.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <strings.h>

namespace {

struct CProviderText {
    const char* pszCode;
    const char* pszName;
};

// The position in this table is the provider number used everywhere below. ArticleOf gives numbers
// 1 and 2 their own layout, so the order matters, and kProviderCount has to match the rows.
const CProviderText kProviders[] = {
    {ZN_NEWS_PROVIDER, "模擬市場新聞"},
    {"CNA", "模擬財經通訊社"},
    {"MOPS", "模擬公開資訊站"},
};
const int kProviderCount = 3;

struct CCategoryText {
    const char* pszParent;
    const char* pszCode;
    const char* pszName;
};

// An empty parent marks a top category. CategoryCodesOf picks among the others by position, so
// adding or moving a row changes the categories that news items get.
const CCategoryText kCategories[] = {
    {"", "TWS", "台股動態"},
    {"TWS", "TWS01", "上市"},
    {"TWS", "TWS02", "上櫃"},
    {"TWS", "TWS03", "興櫃"},
    {"", "IND", "產業新聞"},
    {"IND", "IND01", "電子"},
    {"IND", "IND02", "金融"},
    {"IND", "IND03", "傳產"},
    {"IND", "IND04", "航運"},
    {"", "MAC", "總體經濟"},
    {"MAC", "MAC01", "國內"},
    {"MAC", "MAC02", "國際"},
    {"MAC", "MAC03", "匯率"},
};

const int kTagWidth = 19;

std::vector<const char*> SubCategoryCodes()
{
    std::vector<const char*> codes;
    for (const CCategoryText& category : kCategories)
        if (*category.pszParent != '\0')
            codes.push_back(category.pszCode);
    return codes;
}

// Neighbouring items go to the providers in turn, and the date shifts who comes first. 20240102
// leaves 2 when divided by 3, so items 0, 1 and 2 of that day go to providers 2, 0 and 1.
int ProviderOfMarketItem(LONG nDate, size_t nIndex)
{
    return static_cast<int>((static_cast<ULONGLONG>(nDate) + nIndex) % kProviderCount);
}

// Seconds are dropped: date 20240102 with an hhmmss of 93005 gives "2024/01/02 09:30".
std::string TimeText(LONG nDate, LONGLONG nTime)
{
    char szWhen[32];
    const int hhmmss = ZNHhmmss(nTime);
    snprintf(szWhen, sizeof(szWhen), "%04ld/%02ld/%02ld %02d:%02d", static_cast<long>(nDate / 10000),
        static_cast<long>(nDate / 100 % 100), static_cast<long>(nDate % 100), hhmmss / 10000, hhmmss / 100 % 100);
    return szWhen;
}

} // namespace

CZNProviderNews::CZNProviderNews(CZNNewsSource& source, CZNNotifier& notifier, const CZNServerClock& clock)
    : m_source(source)
    , m_notifier(notifier)
    , m_clock(clock)
{
}

std::vector<ZNNewsProvider> CZNProviderNews::Providers()
{
    std::vector<ZNNewsProvider> providers;
    for (const CProviderText& text : kProviders) {
        ZNNewsProvider provider;
        // Clears the whole record, so the bytes behind each text are zero as well.
        memset(&provider, 0, sizeof(provider));
        ZNCopyText(provider.m_szCode, sizeof(provider.m_szCode), text.pszCode);
        ZNCopyText(provider.m_szName, sizeof(provider.m_szName), text.pszName);
        providers.push_back(provider);
    }
    return providers;
}

std::vector<ZNNewsCategory> CZNProviderNews::Categories()
{
    std::vector<ZNNewsCategory> categories;
    for (const CCategoryText& text : kCategories) {
        ZNNewsCategory category;
        memset(&category, 0, sizeof(category));
        ZNCopyText(category.m_szParent, sizeof(category.m_szParent), text.pszParent);
        ZNCopyText(category.m_szCode, sizeof(category.m_szCode), text.pszCode);
        ZNCopyText(category.m_szName, sizeof(category.m_szName), text.pszName);
        categories.push_back(category);
    }
    return categories;
}

int CZNProviderNews::ProviderIndex(LPCSTR pszProvider)
{
    if (pszProvider == nullptr)
        return -1;
    for (int i = 0; i < kProviderCount; ++i)
        if (strcasecmp(pszProvider, kProviders[i].pszCode) == 0)
            return i;
    return -1;
}

BOOL CZNProviderNews::Add(LPCSTR pszProvider)
{
    const int nProvider = ProviderIndex(pszProvider);
    if (nProvider < 0)
        return FALSE;
    // Subscriptions are counted: a provider added twice needs two removals.
    ++m_subscribers[nProvider];
    return TRUE;
}

BOOL CZNProviderNews::Remove(LPCSTR pszProvider)
{
    // An unknown provider looks up -1, which Add never stores, so it is simply not found.
    auto it = m_subscribers.find(ProviderIndex(pszProvider));
    if (it == m_subscribers.end())
        return FALSE;
    // The entry goes at zero because Handle and Flush take a provider's presence in the map as its
    // being subscribed.
    if (--it->second == 0)
        m_subscribers.erase(it);
    return TRUE;
}

int CZNProviderNews::GetSubscriberCount(LPCSTR pszProvider) const
{
    auto it = m_subscribers.find(ProviderIndex(pszProvider));
    return it == m_subscribers.end() ? 0 : it->second;
}

// Includes items that have not appeared yet, so callers have to ask HasAppeared themselves. In
// return an item's serial does not depend on how much of the day has passed.
std::vector<CZNProviderNews::CItem> CZNProviderNews::ProviderDay(int nProvider, LONG nDate) const
{
    std::vector<CItem> items;
    std::vector<CSimNews> day = m_source.Day(nDate);
    for (size_t i = 0; i < day.size(); ++i) {
        if (ProviderOfMarketItem(nDate, i) != nProvider)
            continue;
        CItem item;
        // The item can be moved out because the day is a local list and later turns look only at
        // positions and other items.
        item.m_news = std::move(day[i]);
        item.m_nSerial = static_cast<int>(items.size()) + 1;
        items.push_back(std::move(item));
    }
    return items;
}

BOOL CZNProviderNews::GetDays(LPCSTR pszProvider, std::vector<ZNNewsDay>& days) const
{
    days.clear();
    const int nProvider = ProviderIndex(pszProvider);
    if (nProvider < 0 || !m_source.IsOpen())
        return FALSE;
    const LONG today = SimLocalDate(std::max(m_source.GetHandledUpTo(), m_clock.Now()));
    std::vector<LONG> dates;
    // Walks back from today, or from the trading day before it when today is none, until five
    // dates are found. Inserting at the front puts the oldest first.
    for (LONG date = SimIsTradingDay(today) ? today : SimPrevTradingDay(today); dates.size() < 5;
         date = SimPrevTradingDay(date))
        dates.insert(dates.begin(), date);
    for (LONG date : dates) {
        ZNNewsDay record;
        memset(&record, 0, sizeof(record));
        ZNCopyText(record.m_szProvider, sizeof(record.m_szProvider), kProviders[nProvider].pszCode);
        ZNCopyDate(record.m_szDate, sizeof(record.m_szDate), date);
        // Only items that have appeared are counted, so the count of the present day grows while
        // its news comes in.
        int nAppeared = 0;
        for (const CItem& item : ProviderDay(nProvider, date))
            nAppeared += m_source.HasAppeared(item.m_news) ? 1 : 0;
        record.m_nCount = static_cast<short>(nAppeared);
        record.m_dwTag = static_cast<DWORD>(date);
        days.push_back(record);
    }
    return TRUE;
}

ZNHANDLE CZNProviderNews::OpenDay(LPCSTR pszProvider, LPCSTR pszDate)
{
    const int nProvider = ProviderIndex(pszProvider);
    // atol stops at the first character that is no digit, so "2024010x" reads as 2024010 and fails
    // the lower limit. That also keeps out texts of eight characters that are no number.
    if (nProvider < 0 || pszDate == nullptr || strlen(pszDate) != 8 || atol(pszDate) < 19700101 || !m_source.IsOpen())
        return 0;
    const ZNHANDLE handle = m_source.NewHandle();
    m_days[handle] = CDay {nProvider, static_cast<LONG>(atol(pszDate))};
    return handle;
}

void CZNProviderNews::CloseDay(ZNHANDLE hDay)
{
    m_days.erase(hDay);
}

BOOL CZNProviderNews::GetDay(ZNHANDLE hDay, std::string& strProvider, LONG& nDate) const
{
    auto it = m_days.find(hDay);
    if (it == m_days.end())
        return FALSE;
    strProvider = kProviders[it->second.m_nProvider].pszCode;
    nDate = it->second.m_nDate;
    return TRUE;
}

std::vector<std::string> CZNProviderNews::CategoryCodesOf(LONG nDate, int nSerial, int nProvider) const
{
    const std::vector<const char*> subs = SubCategoryCodes();
    // There are ten subcategories. Date 20240102 with serial 1 and provider 0 gives 20240105,
    // remainder 5, which is IND03.
    const size_t nFirst = (static_cast<size_t>(nDate) + static_cast<size_t>(nSerial) * 3 + nProvider) % subs.size();
    std::vector<std::string> codes {subs[nFirst]};
    // Every third serial gets a second category five places on. Among ten codes that is always a
    // different one: serial 3 of the same day and provider gives TWS02 and IND04.
    if (nSerial % 3 == 0)
        codes.push_back(subs[(nFirst + 5) % subs.size()]);
    return codes;
}

int CZNProviderNews::GetHeadlines(ZNHANDLE hDay, int nStart, int nCount, std::vector<ZNNewsHeadline>& headlines)
{
    headlines.clear();
    auto it = m_days.find(hDay);
    if (it == m_days.end() || !m_source.IsOpen() || nStart < 1 || nCount <= 0)
        return 0;
    const CDay day = it->second;
    const std::vector<CItem> items = ProviderDay(day.m_nProvider, day.m_nDate);
    // Start 3 and count 5 end at serial 7, or at the day's last item if that comes sooner.
    const int nLast = std::min(nStart + nCount - 1, static_cast<int>(items.size()));
    for (int serial = nStart; serial <= nLast; ++serial) {
        const CItem& item = items[serial - 1];
        // Stops rather than skips, so the serials returned run on from nStart without a gap.
        if (!m_source.HasAppeared(item.m_news))
            break;
        ZNNewsHeadline headline;
        memset(&headline, 0, sizeof(headline));
        ZNCopyText(headline.m_szProvider, sizeof(headline.m_szProvider), kProviders[day.m_nProvider].pszCode);
        ZNCopyDate(headline.m_szDate, sizeof(headline.m_szDate), day.m_nDate);
        snprintf(headline.m_szTime, sizeof(headline.m_szTime), "%06d", ZNHhmmss(item.m_news.m_nTime));
        headline.m_cCode = 'N';
        ZNCopyText(headline.m_szText, sizeof(headline.m_szText), m_source.CodeOf(item.m_news.m_nSymbol));
        headline.m_nSerial = static_cast<short>(serial);
        ZNCopyText(headline.m_szTitle, sizeof(headline.m_szTitle), item.m_news.m_strHeadline.c_str());

        // The symbol's code is the first tag and one or two categories follow, so a headline has
        // two or three tags.
        std::vector<std::string> tags {m_source.CodeOf(item.m_news.m_nSymbol).GetString()};
        for (std::string& code : CategoryCodesOf(day.m_nDate, serial, day.m_nProvider))
            tags.push_back(std::move(code));
        // Tag i starts at i times 19 and is padded with blanks; three tags take 57 bytes. No zero
        // ends the array, so a reader needs m_nTagCount to know where it stops.
        std::vector<char> array(tags.size() * kTagWidth, ' ');
        for (size_t i = 0; i < tags.size(); ++i)
            memcpy(array.data() + i * kTagWidth, tags[i].data(), std::min<size_t>(tags[i].size(), kTagWidth));
        // Each call stores new arrays, even for headlines fetched before, and each stays until
        // FreeTags gets its handle.
        m_tags[++m_nLastTags] = std::move(array);
        headline.m_nTagCount = static_cast<short>(tags.size());
        headline.m_hTags = m_nLastTags;
        headlines.push_back(headline);
    }
    return static_cast<int>(headlines.size());
}

// The pointer leads into the stored array, so it must not be used after FreeTags for the same
// handle.
const char* CZNProviderNews::GetTags(DWORD hTags) const
{
    auto it = m_tags.find(hTags);
    return it == m_tags.end() ? nullptr : it->second.data();
}

void CZNProviderNews::FreeTags(DWORD hTags)
{
    m_tags.erase(hTags);
}

std::string CZNProviderNews::ArticleOf(int nProvider, LONG nDate, const CItem& item, BOOL bRevised) const
{
    const CSimNews& news = item.m_news;
    const std::string strName = m_source.NameOf(news.m_nSymbol).GetString();
    const std::string strCode = m_source.CodeOf(news.m_nSymbol).GetString();
    const std::string strWhen = TimeText(nDate, news.m_nTime);
    std::string body;
    // Provider 2 writes its article as one table; the other two share a layout of paragraphs and
    // differ only in the opening line.
    if (nProvider == 2) {
        body = "<DIV id=z-vrn><TABLE width=\"100%\"><TR><TD><B>" + news.m_strHeadline + "</B></TD></TR><TR><TD>" + strWhen
            + "</TD></TR><TR><TD>公司名稱：" + strName + "（" + strCode + "）</TD></TR><TR><TD>"
            + "本公告由模擬公開資訊站產生，僅供測試。</TD></TR></TABLE></DIV>";
    } else {
        const std::string strLead = nProvider == 1 ? "【模擬財經通訊社 " + strWhen + "】" : "<P>" + strWhen + "</P>";
        body = strLead + "<P>" + news.m_strHeadline + "。" + strName + "（" + strCode
            + "）今日動向受到市場關注，以下為本則新聞內容。</P>";
        // Headlines with this word also get a table of up to five closing prices, asked for by the
        // article's date.
        if (news.m_strHeadline.find("營收") != std::string::npos) {
            body += "<P>近五個交易日收盤價：</P><TABLE border=1><TR><TH>日期</TH><TH>收盤價</TH></TR>";
            for (const auto& [date, close] : m_source.LastCloses(news.m_nSymbol, nDate, 5)) {
                char szRow[128];
                snprintf(szRow, sizeof(szRow), "<TR><TD>%08ld</TD><TD>%s</TD></TR>", static_cast<long>(date),
                    close.c_str());
                body += szRow;
            }
            body += "</TABLE>";
        }
        body += "<P>本則新聞由模擬市場產生，僅供測試。</P>";
    }
    if (bRevised)
        body += std::string("<P>") + CZNNewsSource::RevisionNote() + "</P>";
    return body;
}

BOOL CZNProviderNews::GetDetail(LPCSTR pszProvider, LONG nDate, int nSerial, std::string& text) const
{
    text.clear();
    const int nProvider = ProviderIndex(pszProvider);
    if (nProvider < 0 || !m_source.IsOpen())
        return FALSE;
    const std::vector<CItem> items = ProviderDay(nProvider, nDate);
    // The range is tested first, so items[nSerial - 1] is read only for a serial that exists. An
    // item that has not appeared yet is refused like an unknown one.
    if (nSerial < 1 || nSerial > static_cast<int>(items.size()) || !m_source.HasAppeared(items[nSerial - 1].m_news))
        return FALSE;
    const CItem& item = items[nSerial - 1];
    // The date and serial decide whether an item is ever revised, the second test whether that has
    // happened yet. The same call can therefore return a longer article later.
    const BOOL bRevised
        = CZNNewsSource::IsRevised(nDate, nSerial) && m_source.HasRevisionAppeared(item.m_news);
    text = ArticleOf(nProvider, nDate, item, bRevised);
    return TRUE;
}

// Sends a range of serials of one provider's day; nStart is the first serial and nCount how many
// follow from it. It goes through Post, so two such notices never merge.
void CZNProviderNews::PostDay(int nKind, int nProvider, LONG nDate, int nStart, int nCount)
{
    ZNNewsNotify notify;
    memset(&notify, 0, sizeof(notify));
    ZNCopyText(notify.m_szProvider, sizeof(notify.m_szProvider), kProviders[nProvider].pszCode);
    ZNCopyDate(notify.m_szDate, sizeof(notify.m_szDate), nDate);
    notify.m_nStart = nStart;
    notify.m_nCount = nCount;
    m_notifier.Post(nKind, &notify, sizeof(notify));
}

// The event carries no serial, so the item is looked up in its day by time and headline while
// serials are counted for every provider on the way. Without a window or a subscriber nothing is
// gathered.
void CZNProviderNews::Handle(const CSimEvent& event)
{
    if (!m_notifier.HasWindow() || m_subscribers.empty())
        return;
    const LONG date = SimLocalDate(event.m_nTime);
    const std::vector<CSimNews> day = m_source.Day(date);
    int nSerial[kProviderCount] = {};
    for (size_t i = 0; i < day.size(); ++i) {
        const int nProvider = ProviderOfMarketItem(date, i);
        // Counted before the comparison, so the matching item's own place is included in its
        // serial.
        ++nSerial[nProvider];
        if (day[i].m_nTime != event.m_nTime || day[i].m_strHeadline != event.m_strText)
            continue;
        if (m_subscribers.count(nProvider) == 0)
            return;
        // Serials start again at 1 each day, so ranges of two dates cannot be held together.
        if (date != m_nGatheredDate)
            m_gathered.clear();
        m_nGatheredDate = date;
        auto it = m_gathered.find(nProvider);
        // A range holds the first and last serial gathered: items 4, 5 and 6 of one provider
        // become {4, 6}.
        if (it == m_gathered.end())
            m_gathered[nProvider] = {nSerial[nProvider], nSerial[nProvider]};
        else
            it->second.second = std::max(it->second.second, nSerial[nProvider]);
        return;
    }
}

void CZNProviderNews::Flush(LONGLONG nNow)
{
    const LONG today = SimLocalDate(nNow);
    // The time of the flush before is kept for the revisions below, which need both ends of the
    // interval.
    const LONGLONG nLast = m_nLastFlush;
    m_nLastFlush = nNow;
    // The first flush has no earlier date to compare with, so it announces no new day.
    const BOOL bNewDay = m_nLastDate != 0 && today != m_nLastDate;
    m_nLastDate = today;
    // Clients that asked before the market opened had no days: the list is
    // told as changed once it has them.
    if (!m_bAnnouncedOpen && m_source.IsOpen() && m_notifier.HasWindow()) {
        // Set only when there is a window to tell, so the notice waits for one and then goes out
        // once.
        m_bAnnouncedOpen = TRUE;
        char szAll[sizeof(ZNNewsProvider::m_szCode)] = {};
        m_notifier.Post(ZNS_NewsProviderChange, szAll, sizeof(szAll));
    }
    if (!m_notifier.HasWindow() || m_subscribers.empty()) {
        // Items gathered up to now are forgotten, so somebody who subscribes later is not told of
        // them as new.
        m_gathered.clear();
        return;
    }
    if (bNewDay)
        for (const auto& [nProvider, nCount] : m_subscribers)
            PostDay(ZNS_NewsDayStart, nProvider, today, 0, 0);
    for (const auto& [nProvider, range] : m_gathered) {
        // The range {4, 6} gives 3 and goes out as a list; {5, 5} gives 1 and goes out as a single
        // item.
        const int nCount = range.second - range.first + 1;
        PostDay(nCount == 1 ? ZNS_NewsTick : ZNS_NewsTickList, nProvider, m_nGatheredDate, range.first, nCount);
    }
    m_gathered.clear();
    // Without an earlier flush the interval below would start at 0, and every revision already due
    // today would be posted at once.
    if (nLast == 0 || !m_source.IsOpen())
        return;
    // Worked out once for a date and then kept, so that later flushes need not build every
    // provider's day again.
    if (m_nRevisionDate != today) {
        m_revisions.clear();
        for (int nProvider = 0; nProvider < kProviderCount; ++nProvider)
            for (const CItem& item : ProviderDay(nProvider, today))
                if (CZNNewsSource::IsRevised(today, item.m_nSerial))
                    m_revisions.push_back(
                        {item.m_news.m_nTime + CZNNewsSource::kRevisionDelay, {nProvider, item.m_nSerial}});
        // An empty result is not marked as done, so the next flush tries again in case the day has
        // items by then.
        if (!m_revisions.empty())
            m_nRevisionDate = today;
    }
    // The interval leaves out its start and includes its end, so a revision falls into one flush
    // only. With flushes at 1000 and 2000, one due at 2000 goes out in the second, and one due at
    // 1000 is not repeated there.
    for (const auto& [nDue, which] : m_revisions)
        if (nDue > nLast && nDue <= nNow && m_subscribers.count(which.first) != 0)
            PostDay(ZNS_NewsDetail, which.first, today, which.second, 1);
}
