#include "outside/ZNProxy/ZNServer.h"

#include "outside/MULog/MULog.h"
#include "outside/simmarket/SimCalendar.h"
#include "platform/kernel/Thread.h"
#include "platform/user/Messages.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstring>

#include <strings.h>

namespace {

const CMULog s_log("ZN");

// Catching up on a long step fires at most this many timer events.
const LONGLONG kMaxTimerCatchUp = 60;

int Clamp(LONGLONG value)
{
    if (value == LLONG_MAX || value > INT_MAX || value < INT_MIN + 1)
        return ZN_NOVALUE;
    return static_cast<int>(value);
}

int Hhmmss(LONGLONG utcMillis)
{
    const LONGLONG seconds = SimLocalMillisOfDay(utcMillis) / 1000;
    return static_cast<int>(seconds / 3600 * 10000 + seconds / 60 % 60 * 100 + seconds % 60);
}

// Zero-padded, cut at a whole UTF-8 character.
void CopyText(char* pTo, size_t nSize, const char* pszFrom)
{
    memset(pTo, 0, nSize);
    size_t nLength = strnlen(pszFrom, nSize);
    if (nLength >= nSize) {
        nLength = nSize - 1;
        while (nLength > 0 && (static_cast<unsigned char>(pszFrom[nLength]) & 0xC0) == 0x80)
            --nLength;
    }
    memcpy(pTo, pszFrom, nLength);
}

void CopyDate(char* pTo, size_t nSize, LONG nDate)
{
    char szDate[16];
    snprintf(szDate, sizeof(szDate), "%08ld", static_cast<long>(nDate));
    CopyText(pTo, nSize, szDate);
}

int SymbolType(int nKind)
{
    switch (nKind) {
    case SIM_KIND_ETF: return ZN_SYMTYPE_ETF;
    case SIM_KIND_INDEX: return ZN_SYMTYPE_INDEX;
    case SIM_KIND_BREADTH: return ZN_SYMTYPE_BREADTH;
    case SIM_KIND_FUTURE: return ZN_SYMTYPE_FUTURE;
    case SIM_KIND_OPTION: return ZN_SYMTYPE_OPTION;
    case SIM_KIND_FX: return ZN_SYMTYPE_FX;
    default: return ZN_SYMTYPE_STOCK;
    }
}

struct CExchName {
    const char* m_pszCode;
    int m_nNumber;
    const char* m_pszSuffix;
    const char* m_pszName;
};

const CExchName kExchanges[] = {
    {"TWSE", ZN_EXCH_TWSE, "TW", "臺灣證券交易所"},
    {"TPEx", ZN_EXCH_TPEX, "TW", "證券櫃檯買賣中心"},
    {"TAIFEX", ZN_EXCH_TAIFEX, "TF", "臺灣期貨交易所"},
    {"HKEX", ZN_EXCH_HKEX, "HK", "香港交易所"},
    {"SSE", ZN_EXCH_SSE, "SH", "上海證券交易所"},
    {"SZSE", ZN_EXCH_SZSE, "SZ", "深圳證券交易所"},
    {"TPFX", ZN_EXCH_FX, "FX", "外匯"},
};

} // namespace

CZNServer& CZNServer::Get()
{
    static CZNServer server;
    return server;
}

CZNServer::~CZNServer()
{
    Fini();
}

BOOL CZNServer::Init()
{
    if (m_bInit)
        return TRUE;
    if (!m_bUniverse) {
        std::string error;
        if (!m_universe.LoadDefault(&error)) {
            s_log(MULOG_LEVEL_ERROR).Write("CZNServer::Init() - no simulated market: %s", error.c_str());
            return FALSE;
        }
        m_bUniverse = TRUE;
    }
    if (!m_pClock)
        m_pClock = std::make_unique<CSimClock>();
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_bStop = FALSE;
        m_nLastSecond = Now() / 1000;
    }
    m_thread = std::thread([this] { Run(); });
    {
        std::unique_lock<std::mutex> lock(m_lock);
        m_idle.wait(lock, [this] { return m_nThreadId != 0; });
    }
    m_bInit = TRUE;
    return TRUE;
}

void CZNServer::Fini()
{
    if (!m_bInit)
        return;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_bStop = TRUE;
    }
    m_wake.notify_all();
    m_thread.join();
    std::lock_guard<std::mutex> guard(m_lock);
    m_nThreadId = 0;
    m_pFeed.reset();
    m_pMarket.reset();
    m_quotes.clear();
    m_subscribers.clear();
    m_subscriptions.clear();
    m_injected.clear();
    m_msgEvents.clear();
    m_msgProcs.clear();
    m_timerProcs.clear();
    m_hWnd = nullptr;
    m_notify.RemoveAll();
    m_bInit = FALSE;
}

void CZNServer::Configure(ULONGLONG nSeed, LONGLONG nStartUtcMillis, double dSpeed)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_nSeed = nSeed;
    if (nStartUtcMillis == 0)
        m_pClock = std::make_unique<CSimClock>();
    else
        m_pClock = std::make_unique<CSimClock>(nStartUtcMillis, dSpeed, 0);
    m_nLastSecond = Now() / 1000;
}

void CZNServer::ConfigureOnce(ULONGLONG nSeed, LONGLONG nStartUtcMillis, double dSpeed)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_pMarket) {
            s_log(MULOG_LEVEL_TRACE).Write("CZNServer::ConfigureOnce() - the market is open; the address options wait for the next start");
            return;
        }
    }
    Configure(nSeed, nStartUtcMillis, dSpeed);
}

LONGLONG CZNServer::Now() const
{
    return m_pClock ? m_pClock->Now() : 0;
}

void CZNServer::Advance(LONGLONG nMillis)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_pClock)
            m_pClock->Advance(nMillis);
    }
    Sync();
}

void CZNServer::Inject(const CSimEvent& event)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_injected.push_back(event);
        ++m_nRequested;
    }
    m_wake.notify_all();
}

void CZNServer::PostMsgEvent(int nType, const void* pData, int nLen)
{
    std::vector<BYTE> data;
    if (pData != nullptr && nLen > 0)
        data.assign(static_cast<const BYTE*>(pData), static_cast<const BYTE*>(pData) + nLen);
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_msgEvents.emplace_back(nType, std::move(data));
        ++m_nRequested;
    }
    m_wake.notify_all();
}

void CZNServer::Sync()
{
    std::unique_lock<std::mutex> lock(m_lock);
    if (!m_bInit || m_nThreadId == GetCurrentThreadId())
        return;
    const ULONGLONG target = ++m_nRequested;
    m_wake.notify_all();
    m_idle.wait(lock, [&] { return m_nDone >= target || m_bStop; });
}

void CZNServer::Run()
{
    std::unique_lock<std::mutex> lock(m_lock);
    m_nThreadId = GetCurrentThreadId();
    m_idle.notify_all();
    while (!m_bStop) {
        m_wake.wait_for(lock, std::chrono::milliseconds(10), [this] { return m_bStop || m_nRequested != m_nDone; });
        if (m_bStop)
            break;
        const ULONGLONG target = m_nRequested;
        Step(lock);
        m_nDone = std::max(m_nDone, target);
        m_idle.notify_all();
    }
}

void CZNServer::Step(std::unique_lock<std::mutex>& lock)
{
    const LONGLONG now = Now();
    if (m_pFeed && now > m_nHandledUpTo) {
        std::vector<CSimEvent> events;
        m_pFeed->Pull(now, events);
        for (const CSimEvent& event : events)
            Handle(event);
        m_nHandledUpTo = now;
    }
    while (!m_injected.empty()) {
        const CSimEvent event = m_injected.front();
        m_injected.pop_front();
        if (m_pMarket)
            Handle(event);
    }
    m_notify.Expire(now);

    // Callbacks run without the lock: they may call back into the library.
    const LONGLONG second = now / 1000;
    if (second > m_nLastSecond && !m_timerProcs.empty()) {
        const LONGLONG fires = std::min(second - m_nLastSecond, kMaxTimerCatchUp);
        const std::vector<ZNTIMEREVENTPROC> procs = m_timerProcs;
        const LONGLONG server = now + m_nServerOffset;
        const WPARAM date = static_cast<WPARAM>(SimLocalDate(server));
        const LPARAM time = Hhmmss(server);
        lock.unlock();
        for (LONGLONG i = 0; i < fires; ++i) {
            for (ZNTIMEREVENTPROC pfn : procs)
                pfn(date, time);
        }
        lock.lock();
    }
    m_nLastSecond = std::max(m_nLastSecond, second);

    while (!m_msgEvents.empty()) {
        std::pair<int, std::vector<BYTE>> event = std::move(m_msgEvents.front());
        m_msgEvents.pop_front();
        const std::vector<ZNMSGEVENTPROC> procs = m_msgProcs;
        lock.unlock();
        for (ZNMSGEVENTPROC pfn : procs)
            pfn(event.first, event.second.data(), static_cast<int>(event.second.size()));
        lock.lock();
    }
}

void CZNServer::SetWindow(HWND hWnd)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_hWnd = hWnd;
    if (hWnd == nullptr)
        m_notify.RemoveAll();
}

BOOL CZNServer::Connect()
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (!m_bInit || !m_pClock)
            return FALSE;
        const LONGLONG now = Now();
        if (!m_pMarket) {
            m_pMarket = std::make_unique<CSimMarket>(m_universe, m_nSeed, SimLocalDate(now));
            m_quotes.assign(m_pMarket->GetCount(), CQuote());
            m_subscribers.assign(m_pMarket->GetCount(), 0);
        }
        m_pFeed = std::make_unique<CSimFeed>(*m_pMarket, now);
        m_nHandledUpTo = now - 1;
        ZNSystemStatus status{ZNS_STATUS_CONNECTING};
        PostRecord(ZNS_SystemStatus, &status, sizeof(status));
        status.m_nStatus = ZNS_STATUS_CONNECTED;
        PostRecord(ZNS_SystemStatus, &status, sizeof(status));
        const LONGLONG server = now + m_nServerOffset;
        ZNServerTime time{SimLocalDate(server), Hhmmss(server)};
        PostRecord(ZNS_ServerTime, &time, sizeof(time));
    }
    return TRUE;
}

void CZNServer::Disconnect()
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_pFeed)
        return;
    m_pFeed.reset();
    ZNSystemStatus status{ZNS_STATUS_DISCONNECTED};
    PostRecord(ZNS_SystemStatus, &status, sizeof(status));
}

BOOL CZNServer::Fetch(LPARAM hNotify, void* pRecord, int* pnKind)
{
    return m_notify.Fetch(hNotify, pRecord, pnKind);
}

void CZNServer::PostRecord(int nKind, const void* pRecord, int nLength)
{
    if (m_hWnd == nullptr)
        return;
    const LPARAM handle = m_notify.Add(nKind, pRecord, nLength, Now());
    if (!PostMessage(m_hWnd, ZN_WM_NOTIFY, nKind, handle))
        m_notify.Drop(handle);
}

BOOL CZNServer::IsSubscribed(int nSymbol) const
{
    return nSymbol >= 0 && nSymbol < static_cast<int>(m_subscribers.size()) && m_subscribers[nSymbol] > 0;
}

void CZNServer::NotifySymbol(int nKind, int nSymbol, DWORD dwMask, int nFirstTick)
{
    if (m_hWnd == nullptr || !IsSubscribed(nSymbol))
        return;
    const CQuote& quote = m_quotes[nSymbol];
    ZNSymbolNotify update;
    memset(&update, 0, sizeof(update));
    const CSimInstrument& instrument = m_pMarket->GetInstrument(nSymbol);
    update.m_nExchID = static_cast<short>(ExchangeNumber(instrument.m_strExchange));
    CopyText(update.m_szCode, sizeof(update.m_szCode), instrument.m_strCode);
    update.m_dwMask = dwMask;
    update.m_nDate = quote.m_nDate;
    update.m_nFirstTick = nFirstTick;
    for (int field = 0; field < ZNF_COUNT; ++field)
        update.m_nValues[field] = (dwMask & ZNFieldBit(field)) ? quote.m_values[field] : ZN_NOVALUE;
    LPARAM handle = 0;
    if (m_notify.Merge(nKind, update, Now(), &handle) && !PostMessage(m_hWnd, ZN_WM_NOTIFY, nKind, handle))
        m_notify.Drop(handle);
}

void CZNServer::ApplyTick(CQuote& quote, LONGLONG nTime, LONGLONG nPrice, LONGLONG nVolume, LONGLONG nTotal)
{
    const int price = Clamp(nPrice);
    int* values = quote.m_values;
    if (values[ZNF_OPEN] == ZN_NOVALUE)
        values[ZNF_OPEN] = price;
    if (values[ZNF_HIGH] == ZN_NOVALUE || price > values[ZNF_HIGH])
        values[ZNF_HIGH] = price;
    if (values[ZNF_LOW] == ZN_NOVALUE || price < values[ZNF_LOW])
        values[ZNF_LOW] = price;
    values[ZNF_PRICE] = price;
    values[ZNF_VOLUME] = Clamp(nVolume);
    values[ZNF_TOTALVOLUME] = Clamp(nTotal);
    values[ZNF_TIME] = Hhmmss(nTime);
    ZNTick tick;
    tick.m_nSerial = static_cast<int>(quote.m_ticks.size());
    tick.m_nTime = values[ZNF_TIME];
    tick.m_nMillis = static_cast<int>(SimLocalMillisOfDay(nTime) % 1000);
    tick.m_nPrice = price;
    tick.m_nVolume = values[ZNF_VOLUME];
    tick.m_nTotalVolume = values[ZNF_TOTALVOLUME];
    tick.m_nBid = values[ZNF_BID1];
    tick.m_nAsk = values[ZNF_ASK1];
    quote.m_ticks.push_back(tick);
    values[ZNF_TICKCOUNT] = static_cast<int>(quote.m_ticks.size());
}

void CZNServer::StartDay(int nSymbol, LONG nDate, LONGLONG nFrom, BOOL bNotify)
{
    CQuote& quote = m_quotes[nSymbol];
    const BOOL bHadTicks = !quote.m_ticks.empty();
    quote.m_ticks.clear();
    std::fill(std::begin(quote.m_values), std::end(quote.m_values), ZN_NOVALUE);
    const CSimInstrument& instrument = m_pMarket->GetInstrument(nSymbol);
    quote.m_values[ZNF_DECIMALS] = instrument.m_nDecimals;
    quote.m_nDate = nDate;
    std::shared_ptr<const CSimDay> day = m_pMarket->GetDay(nSymbol, nDate);
    if (!day) {
        // A day without trading shows the last trading day as it closed.
        const LONG last = SimPrevTradingDay(nDate);
        day = m_pMarket->GetDay(nSymbol, last);
        nFrom = LLONG_MAX;
    }
    if (day) {
        quote.m_values[ZNF_REF] = Clamp(day->m_daily.m_nRef);
        quote.m_values[ZNF_LIMITUP] = Clamp(day->m_nLimitUp);
        quote.m_values[ZNF_LIMITDOWN] = day->m_nLimitDown == 0 ? ZN_NOVALUE : Clamp(day->m_nLimitDown);
        LONGLONG total = 0;
        for (const CSimTick& tick : day->m_ticks) {
            if (tick.m_nTime >= nFrom)
                break;
            total += tick.m_nVolume;
            ApplyTick(quote, tick.m_nTime, tick.m_nPrice, tick.m_nVolume, total);
        }
    }
    if (bNotify) {
        NotifySymbol(ZNS_SymbolDayStart, nSymbol,
            ZNFieldBit(ZNF_REF) | ZNFieldBit(ZNF_LIMITUP) | ZNFieldBit(ZNF_LIMITDOWN) | ZNFieldBit(ZNF_DECIMALS), ZN_NOVALUE);
        if (bHadTicks)
            NotifySymbol(ZNS_SymbolTickListChange, nSymbol, 0, 0);
    }
}

void CZNServer::Handle(const CSimEvent& event)
{
    const int symbol = event.m_nSymbol;
    if (symbol < 0 || symbol >= static_cast<int>(m_quotes.size()))
        return;
    if (event.m_nKind == SIM_EVENT_NEWS) {
        HandleNews(event);
        return;
    }
    if (event.m_nKind != SIM_EVENT_TICK && event.m_nKind != SIM_EVENT_BOOK)
        return;
    CQuote& quote = m_quotes[symbol];
    const LONG date = SimLocalDate(event.m_nTime);
    if (quote.m_nDate != date)
        StartDay(symbol, date, std::min(event.m_nTime, m_nHandledUpTo + 1), quote.m_nDate != 0);
    if (event.m_nKind == SIM_EVENT_TICK) {
        const int open = quote.m_values[ZNF_OPEN];
        const int high = quote.m_values[ZNF_HIGH];
        const int low = quote.m_values[ZNF_LOW];
        ApplyTick(quote, event.m_nTime, event.m_nPrice, event.m_nVolume, event.m_nTotalVolume);
        DWORD mask = ZNFieldBit(ZNF_PRICE) | ZNFieldBit(ZNF_VOLUME) | ZNFieldBit(ZNF_TOTALVOLUME)
            | ZNFieldBit(ZNF_TICKCOUNT) | ZNFieldBit(ZNF_TIME);
        if (open != quote.m_values[ZNF_OPEN])
            mask |= ZNFieldBit(ZNF_OPEN);
        if (high != quote.m_values[ZNF_HIGH])
            mask |= ZNFieldBit(ZNF_HIGH);
        if (low != quote.m_values[ZNF_LOW])
            mask |= ZNFieldBit(ZNF_LOW);
        NotifySymbol(ZNS_SymbolTick, symbol, mask, quote.m_values[ZNF_TICKCOUNT] - 1);
        return;
    }
    DWORD mask = 0;
    for (int level = 0; level < ZN_BOOK_LEVELS; ++level) {
        const int values[4] = {Clamp(event.m_bid[level].m_nPrice), Clamp(event.m_bid[level].m_nVolume),
            Clamp(event.m_ask[level].m_nPrice), Clamp(event.m_ask[level].m_nVolume)};
        const int fields[4] = {ZNF_BID1 + level, ZNF_BIDVOL1 + level, ZNF_ASK1 + level, ZNF_ASKVOL1 + level};
        for (int i = 0; i < 4; ++i) {
            if (quote.m_values[fields[i]] != values[i]) {
                quote.m_values[fields[i]] = values[i];
                mask |= ZNFieldBit(fields[i]);
            }
        }
    }
    if (mask != 0) {
        quote.m_values[ZNF_TIME] = Hhmmss(event.m_nTime);
        NotifySymbol(ZNS_SymbolChange, symbol, mask | ZNFieldBit(ZNF_TIME), ZN_NOVALUE);
    }
}

BOOL CZNServer::AddMsgEvent(ZNMSGEVENTPROC pfn)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (pfn == nullptr || std::find(m_msgProcs.begin(), m_msgProcs.end(), pfn) != m_msgProcs.end())
        return FALSE;
    m_msgProcs.push_back(pfn);
    return TRUE;
}

BOOL CZNServer::RemoveMsgEvent(ZNMSGEVENTPROC pfn)
{
    std::lock_guard<std::mutex> guard(m_lock);
    auto it = std::find(m_msgProcs.begin(), m_msgProcs.end(), pfn);
    if (it == m_msgProcs.end())
        return FALSE;
    m_msgProcs.erase(it);
    return TRUE;
}

BOOL CZNServer::AddTimerEvent(ZNTIMEREVENTPROC pfn)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (pfn == nullptr || std::find(m_timerProcs.begin(), m_timerProcs.end(), pfn) != m_timerProcs.end())
        return FALSE;
    m_timerProcs.push_back(pfn);
    return TRUE;
}

BOOL CZNServer::RemoveTimerEvent(ZNTIMEREVENTPROC pfn)
{
    std::lock_guard<std::mutex> guard(m_lock);
    auto it = std::find(m_timerProcs.begin(), m_timerProcs.end(), pfn);
    if (it == m_timerProcs.end())
        return FALSE;
    m_timerProcs.erase(it);
    return TRUE;
}

int CZNServer::FindSymbol(LPCSTR pszCode)
{
    if (!m_pMarket || pszCode == nullptr)
        return -1;
    CString code(pszCode);
    code.Trim();
    return code.IsEmpty() ? -1 : m_pMarket->Find(code);
}

std::vector<int> CZNServer::ParseCodes(LPCSTR pszCodes)
{
    std::vector<int> symbols;
    if (pszCodes == nullptr)
        return symbols;
    const char* p = pszCodes;
    while (*p != '\0') {
        const char* end = strchr(p, ',');
        const size_t length = end ? static_cast<size_t>(end - p) : strlen(p);
        CString code(p, static_cast<int>(length));
        code.Trim();
        if (!code.IsEmpty())
            symbols.push_back(m_pMarket ? m_pMarket->Find(code) : -1);
        p += length;
        if (*p == ',')
            ++p;
    }
    return symbols;
}

std::vector<CSimNews> CZNServer::DayNews(int nSymbol, LONG nDate)
{
    std::vector<CSimNews> all;
    std::vector<CSimNews> own;
    if (!m_pMarket)
        return own;
    m_pMarket->GetNews(nDate, all);
    for (CSimNews& item : all) {
        if (item.m_nSymbol == nSymbol)
            own.push_back(std::move(item));
    }
    return own;
}

int CZNServer::AppearedCount(const std::vector<CSimNews>& day) const
{
    int nCount = 0;
    while (nCount < static_cast<int>(day.size()) && day[nCount].m_nTime <= m_nHandledUpTo)
        ++nCount;
    return nCount;
}

void CZNServer::HandleNews(const CSimEvent& event)
{
    if (m_hWnd == nullptr)
        return;
    const LONG date = SimLocalDate(event.m_nTime);
    if (m_nNewsSubscribers > 0 && m_pMarket) {
        std::vector<CSimNews> all;
        m_pMarket->GetNews(date, all);
        for (size_t i = 0; i < all.size(); ++i) {
            if (all[i].m_nTime != event.m_nTime || all[i].m_strHeadline != event.m_strText)
                continue;
            ZNNewsNotify notify;
            memset(&notify, 0, sizeof(notify));
            CopyText(notify.m_szProvider, sizeof(notify.m_szProvider), ZN_NEWS_PROVIDER);
            CopyDate(notify.m_szDate, sizeof(notify.m_szDate), date);
            notify.m_nStart = static_cast<int>(i) + 1;
            notify.m_nCount = 1;
            PostRecord(ZNS_NewsTick, &notify, sizeof(notify));
            break;
        }
    }
    int nNumber = 0;
    for (const auto& [handle, news] : m_stockNews) {
        if (news.m_nSymbol != event.m_nSymbol || news.m_nDate != date)
            continue;
        if (nNumber == 0) {
            const std::vector<CSimNews> day = DayNews(event.m_nSymbol, date);
            for (size_t i = 0; i < day.size() && nNumber == 0; ++i) {
                if (day[i].m_nTime == event.m_nTime && day[i].m_strHeadline == event.m_strText)
                    nNumber = static_cast<int>(i) + 1;
            }
            if (nNumber == 0)
                return;
        }
        ZNStockNewsNotify notify;
        memset(&notify, 0, sizeof(notify));
        CopyText(notify.m_szKey1, sizeof(notify.m_szKey1), news.m_strKey1);
        CopyText(notify.m_szKey2, sizeof(notify.m_szKey2), news.m_strKey2);
        notify.m_nKey = news.m_nKey;
        notify.m_nHeadline = nNumber;
        PostRecord(ZNS_StockNewsHeadline, &notify, sizeof(notify));
    }
}

ZNHANDLE CZNServer::OpenStockNews(LPCSTR pszKey1, LPCSTR pszKey2, int nKey)
{
    if (pszKey1 == nullptr || *pszKey1 == '\0' || pszKey2 == nullptr || strlen(pszKey2) != 8 || nKey <= 0)
        return 0;
    const LONG date = atol(pszKey2);
    if (date < 19700101)
        return 0;
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_pMarket)
        return 0;
    const int symbol = FindSymbol(pszKey1);
    if (symbol < 0)
        return 0;
    CStockNews news;
    news.m_strKey1 = pszKey1;
    news.m_strKey2 = pszKey2;
    news.m_nKey = nKey;
    news.m_nSymbol = symbol;
    news.m_nDate = date;
    const ZNHANDLE handle = ++m_nLastNews;
    m_stockNews[handle] = news;
    return handle;
}

void CZNServer::CloseStockNews(ZNHANDLE hNews)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_stockNews.erase(hNews);
}

BOOL CZNServer::ClearStockNews(ZNHANDLE hNews)
{
    std::lock_guard<std::mutex> guard(m_lock);
    auto it = m_stockNews.find(hNews);
    if (it == m_stockNews.end())
        return FALSE;
    it->second.m_nClearedUpTo = m_nHandledUpTo;
    return TRUE;
}

BOOL CZNServer::GetStockNewsHeadlines(ZNHANDLE hNews, std::vector<ZNStockNewsHeadline>& headlines)
{
    headlines.clear();
    std::lock_guard<std::mutex> guard(m_lock);
    auto it = m_stockNews.find(hNews);
    if (it == m_stockNews.end())
        return FALSE;
    const CStockNews& news = it->second;
    const std::vector<CSimNews> day = DayNews(news.m_nSymbol, news.m_nDate);
    for (size_t i = 0; i < day.size(); ++i) {
        if (day[i].m_nTime > m_nHandledUpTo || day[i].m_nTime <= news.m_nClearedUpTo)
            continue;
        ZNStockNewsHeadline headline;
        memset(&headline, 0, sizeof(headline));
        CopyText(headline.m_szKey, sizeof(headline.m_szKey), news.m_strKey1);
        CopyText(headline.m_szText1, sizeof(headline.m_szText1), ZN_NEWS_PROVIDER);
        CopyText(headline.m_szText2, sizeof(headline.m_szText2), news.m_strKey2);
        char szTime[8];
        snprintf(szTime, sizeof(szTime), "%06d", Hhmmss(day[i].m_nTime));
        CopyText(headline.m_szText3, sizeof(headline.m_szText3), szTime);
        headline.m_nNumber = static_cast<short>(i + 1);
        CopyText(headline.m_szTitle, sizeof(headline.m_szTitle), day[i].m_strHeadline.c_str());
        headlines.push_back(headline);
    }
    return TRUE;
}

BOOL CZNServer::GetStockNewsDetail(ZNHANDLE hNews, LPCSTR pszProvider, LPCSTR pszDate, int nNumber, std::string& text)
{
    text.clear();
    std::lock_guard<std::mutex> guard(m_lock);
    auto it = m_stockNews.find(hNews);
    if (it == m_stockNews.end() || pszProvider == nullptr || strcmp(pszProvider, ZN_NEWS_PROVIDER) != 0
        || pszDate == nullptr || it->second.m_strKey2 != pszDate)
        return FALSE;
    const CStockNews& news = it->second;
    const std::vector<CSimNews> day = DayNews(news.m_nSymbol, news.m_nDate);
    if (nNumber < 1 || nNumber > static_cast<int>(day.size()) || day[nNumber - 1].m_nTime > m_nHandledUpTo)
        return FALSE;
    text = Article(day[nNumber - 1], news.m_nDate);
    return TRUE;
}

BOOL CZNServer::AddNews(LPCSTR pszProvider)
{
    if (pszProvider == nullptr || strcasecmp(pszProvider, ZN_NEWS_PROVIDER) != 0)
        return FALSE;
    std::lock_guard<std::mutex> guard(m_lock);
    ++m_nNewsSubscribers;
    return TRUE;
}

BOOL CZNServer::RemoveNews(LPCSTR pszProvider)
{
    if (pszProvider == nullptr || strcasecmp(pszProvider, ZN_NEWS_PROVIDER) != 0)
        return FALSE;
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_nNewsSubscribers == 0)
        return FALSE;
    --m_nNewsSubscribers;
    return TRUE;
}

BOOL CZNServer::GetNewsDays(std::vector<ZNNewsDay>& days)
{
    days.clear();
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_pMarket)
        return FALSE;
    // The last five trading days up to today, oldest first.
    const LONG today = SimLocalDate(std::max(m_nHandledUpTo, Now()));
    std::vector<LONG> dates;
    for (LONG date = SimIsTradingDay(today) ? today : SimPrevTradingDay(today); dates.size() < 5;
         date = SimPrevTradingDay(date))
        dates.insert(dates.begin(), date);
    for (LONG date : dates) {
        std::vector<CSimNews> day;
        m_pMarket->GetNews(date, day);
        ZNNewsDay record;
        memset(&record, 0, sizeof(record));
        CopyText(record.m_szProvider, sizeof(record.m_szProvider), ZN_NEWS_PROVIDER);
        CopyDate(record.m_szDate, sizeof(record.m_szDate), date);
        record.m_nCount = static_cast<short>(AppearedCount(day));
        record.m_dwTag = static_cast<DWORD>(date);
        days.push_back(record);
    }
    return TRUE;
}

ZNHANDLE CZNServer::OpenNewsDay(LPCSTR pszDate)
{
    if (pszDate == nullptr || strlen(pszDate) != 8 || atol(pszDate) < 19700101)
        return 0;
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_pMarket)
        return 0;
    const ZNHANDLE handle = ++m_nLastNews;
    m_newsDays[handle] = atol(pszDate);
    return handle;
}

void CZNServer::CloseNewsDay(ZNHANDLE hDay)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_newsDays.erase(hDay);
}

LONG CZNServer::GetNewsDayDate(ZNHANDLE hDay)
{
    std::lock_guard<std::mutex> guard(m_lock);
    auto it = m_newsDays.find(hDay);
    return it == m_newsDays.end() ? 0 : it->second;
}

int CZNServer::GetNewsHeadlines(ZNHANDLE hDay, int nStart, int nCount, std::vector<ZNNewsHeadline>& headlines)
{
    headlines.clear();
    std::lock_guard<std::mutex> guard(m_lock);
    auto it = m_newsDays.find(hDay);
    if (it == m_newsDays.end() || !m_pMarket || nStart < 1 || nCount <= 0)
        return 0;
    std::vector<CSimNews> day;
    m_pMarket->GetNews(it->second, day);
    const int nLast = std::min(nStart + nCount - 1, AppearedCount(day));
    for (int serial = nStart; serial <= nLast; ++serial) {
        const CSimNews& item = day[serial - 1];
        ZNNewsHeadline headline;
        memset(&headline, 0, sizeof(headline));
        CopyText(headline.m_szProvider, sizeof(headline.m_szProvider), ZN_NEWS_PROVIDER);
        CopyDate(headline.m_szDate, sizeof(headline.m_szDate), it->second);
        snprintf(headline.m_szTime, sizeof(headline.m_szTime), "%06d", Hhmmss(item.m_nTime));
        headline.m_cCode = 'N';
        CopyText(headline.m_szText, sizeof(headline.m_szText), m_pMarket->GetInstrument(item.m_nSymbol).m_strCode);
        headline.m_nSerial = static_cast<short>(serial);
        CopyText(headline.m_szTitle, sizeof(headline.m_szTitle), item.m_strHeadline.c_str());
        headlines.push_back(headline);
    }
    return static_cast<int>(headlines.size());
}

BOOL CZNServer::GetNewsDetail(LONG nDate, int nSerial, std::string& text)
{
    text.clear();
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_pMarket)
        return FALSE;
    std::vector<CSimNews> day;
    m_pMarket->GetNews(nDate, day);
    if (nSerial < 1 || nSerial > static_cast<int>(day.size()) || day[nSerial - 1].m_nTime > m_nHandledUpTo)
        return FALSE;
    text = Article(day[nSerial - 1], nDate);
    return TRUE;
}

std::string CZNServer::Article(const CSimNews& item, LONG nDate)
{
    const CSimInstrument& instrument = m_pMarket->GetInstrument(item.m_nSymbol);
    char szWhen[32];
    snprintf(szWhen, sizeof(szWhen), "%08ld %06d", static_cast<long>(nDate), Hhmmss(item.m_nTime));
    return item.m_strHeadline + "\r\n" + szWhen + "\r\n\r\n" + instrument.m_strName.GetString() + "("
        + instrument.m_strCode.GetString() + ")\r\n本則新聞由模擬市場產生，僅供測試。";
}

ZNHANDLE CZNServer::AddQuote(LPCSTR pszCodes)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_pMarket)
        return 0;
    std::vector<int> symbols = ParseCodes(pszCodes);
    symbols.erase(std::remove(symbols.begin(), symbols.end(), -1), symbols.end());
    std::sort(symbols.begin(), symbols.end());
    symbols.erase(std::unique(symbols.begin(), symbols.end()), symbols.end());
    if (symbols.empty())
        return 0;
    for (int symbol : symbols)
        ++m_subscribers[symbol];
    const ZNHANDLE handle = ++m_nLastQuote;
    m_subscriptions[handle] = std::move(symbols);
    return handle;
}

BOOL CZNServer::UpdateQuote(ZNHANDLE hQuote, LPCSTR pszCodes)
{
    std::lock_guard<std::mutex> guard(m_lock);
    auto it = m_subscriptions.find(hQuote);
    if (it == m_subscriptions.end())
        return FALSE;
    std::vector<int> symbols = ParseCodes(pszCodes);
    // A code the market does not list cannot be covered.
    const BOOL bAll = std::find(symbols.begin(), symbols.end(), -1) == symbols.end();
    symbols.erase(std::remove(symbols.begin(), symbols.end(), -1), symbols.end());
    std::sort(symbols.begin(), symbols.end());
    symbols.erase(std::unique(symbols.begin(), symbols.end()), symbols.end());
    for (int symbol : symbols)
        ++m_subscribers[symbol];
    for (int symbol : it->second)
        --m_subscribers[symbol];
    it->second = std::move(symbols);
    return bAll;
}

BOOL CZNServer::RemoveQuote(ZNHANDLE hQuote)
{
    std::lock_guard<std::mutex> guard(m_lock);
    auto it = m_subscriptions.find(hQuote);
    if (it == m_subscriptions.end())
        return FALSE;
    for (int symbol : it->second)
        --m_subscribers[symbol];
    m_subscriptions.erase(it);
    return TRUE;
}

BOOL CZNServer::Resend(LPCSTR pszCodes)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_pMarket)
        return FALSE;
    for (int symbol : ParseCodes(pszCodes)) {
        if (!IsSubscribed(symbol))
            continue;
        CQuote& quote = m_quotes[symbol];
        if (quote.m_nDate == 0)
            StartDay(symbol, SimLocalDate(Now()), m_pFeed ? m_nHandledUpTo + 1 : Now(), FALSE);
        DWORD mask = 0;
        for (int field = 0; field < ZNF_COUNT; ++field) {
            if (quote.m_values[field] != ZN_NOVALUE)
                mask |= ZNFieldBit(field);
        }
        NotifySymbol(ZNS_SymbolChange, symbol, mask, ZN_NOVALUE);
    }
    return TRUE;
}

int CZNServer::ExchangeNumber(const CString& strExchange)
{
    for (const CExchName& exch : kExchanges) {
        if (strExchange == exch.m_pszCode)
            return exch.m_nNumber;
    }
    return 0;
}

BOOL CZNServer::GetSymbolInfo(int nSymbol, ZNSymbolInfo& info)
{
    memset(&info, 0, sizeof(info));
    if (!m_pMarket || nSymbol < 0 || nSymbol >= m_pMarket->GetCount())
        return FALSE;
    const CSimInstrument& instrument = m_pMarket->GetInstrument(nSymbol);
    info.m_nExchID = static_cast<short>(ExchangeNumber(instrument.m_strExchange));
    CopyText(info.m_szCode, sizeof(info.m_szCode), instrument.m_strCode);
    CopyText(info.m_szCode2, sizeof(info.m_szCode2), instrument.m_strProduct);
    CString name = instrument.m_strName;
    // Whole characters only: a cut UTF-8 sequence would show as garbage.
    int length = std::min(name.GetLength(), static_cast<int>(sizeof(info.m_szName)) - 1);
    while (length > 0 && length < name.GetLength() && (static_cast<BYTE>(name[length]) & 0xC0) == 0x80)
        --length;
    memcpy(info.m_szName, static_cast<LPCSTR>(name), length);
    info.m_nType = static_cast<short>(SymbolType(instrument.m_nKind));
    return TRUE;
}

int CZNServer::SpreadRuleOf(const CSimInstrument& instrument)
{
    std::vector<ZNSpreadRule> rules;
    GetSpreadRules(rules);
    for (const ZNSpreadRule& rule : rules) {
        if (rule.m_nBands != static_cast<int>(instrument.m_ticks.size()) || rule.m_nDecimals != instrument.m_nDecimals)
            continue;
        BOOL bSame = TRUE;
        for (int i = 0; i < rule.m_nBands && bSame; ++i) {
            const LONGLONG upper = instrument.m_ticks[i].m_nUpper == 0 ? -1 : instrument.m_ticks[i].m_nUpper;
            bSame = rule.m_bands[i].m_nUpper == upper && rule.m_bands[i].m_nTick == instrument.m_ticks[i].m_nTick;
        }
        if (bSame)
            return rule.m_nRule;
    }
    return 0;
}

void CZNServer::GetSpreadRules(std::vector<ZNSpreadRule>& rules)
{
    rules.clear();
    if (!m_pMarket)
        return;
    for (int i = 0; i < m_pMarket->GetCount(); ++i) {
        const CSimInstrument& instrument = m_pMarket->GetInstrument(i);
        ZNSpreadRule rule;
        memset(&rule, 0, sizeof(rule));
        rule.m_nBands = static_cast<int>(std::min<size_t>(instrument.m_ticks.size(), ZN_SPREAD_BANDS));
        rule.m_nDecimals = instrument.m_nDecimals;
        for (int band = 0; band < rule.m_nBands; ++band) {
            const CSimTickBand& tick = instrument.m_ticks[band];
            rule.m_bands[band].m_nUpper = tick.m_nUpper == 0 ? -1 : Clamp(tick.m_nUpper);
            rule.m_bands[band].m_nTick = Clamp(tick.m_nTick);
        }
        BOOL bKnown = FALSE;
        for (const ZNSpreadRule& known : rules) {
            if (known.m_nBands == rule.m_nBands && known.m_nDecimals == rule.m_nDecimals
                && memcmp(known.m_bands, rule.m_bands, sizeof(rule.m_bands)) == 0)
                bKnown = TRUE;
        }
        if (!bKnown) {
            rule.m_nRule = static_cast<int>(rules.size()) + 1;
            rules.push_back(rule);
        }
    }
}

BOOL CZNServer::GetBaseAttr(int nSymbol, ZNBaseAttr& attr)
{
    memset(&attr, 0, sizeof(attr));
    if (!GetSymbolInfo(nSymbol, attr.m_info))
        return FALSE;
    const CSimInstrument& instrument = m_pMarket->GetInstrument(nSymbol);
    CQuote& quote = m_quotes[nSymbol];
    if (quote.m_nDate == 0)
        StartDay(nSymbol, SimLocalDate(Now()), m_pFeed ? m_nHandledUpTo + 1 : Now(), FALSE);
    attr.m_nSymbolType = SymbolType(instrument.m_nKind);
    attr.m_nDecimals = instrument.m_nDecimals;
    attr.m_nLotSize = instrument.m_nLotSize;
    attr.m_nSpreadRule = SpreadRuleOf(instrument);
    attr.m_nRef = quote.m_values[ZNF_REF];
    attr.m_nLimitUp = quote.m_values[ZNF_LIMITUP];
    attr.m_nLimitDown = quote.m_values[ZNF_LIMITDOWN];
    attr.m_nMultiplier = instrument.m_nMultiplier;
    attr.m_nStrike = Clamp(instrument.m_nStrike);
    attr.m_nCallPut = instrument.m_nKind == SIM_KIND_OPTION ? (instrument.m_bCall ? 1 : 2) : 0;
    attr.m_nExpiry = instrument.m_nExpiry;
    CopyText(attr.m_szExchange, sizeof(attr.m_szExchange), instrument.m_strExchange);
    if (instrument.m_nUnderlying >= 0)
        CopyText(attr.m_szUnderlying, sizeof(attr.m_szUnderlying), m_pMarket->GetInstrument(instrument.m_nUnderlying).m_strCode);
    return TRUE;
}

BOOL CZNServer::GetQuoteValues(int nSymbol, int* pValues, int* pnDate)
{
    if (!m_pMarket || nSymbol < 0 || nSymbol >= m_pMarket->GetCount())
        return FALSE;
    CQuote& quote = m_quotes[nSymbol];
    if (quote.m_nDate == 0)
        StartDay(nSymbol, SimLocalDate(Now()), m_pFeed ? m_nHandledUpTo + 1 : Now(), FALSE);
    memcpy(pValues, quote.m_values, sizeof(quote.m_values));
    *pnDate = quote.m_nDate;
    return TRUE;
}

BOOL CZNServer::GetTicks(int nSymbol, int nFirst, std::vector<ZNTick>& ticks)
{
    ticks.clear();
    if (!m_pMarket || nSymbol < 0 || nSymbol >= m_pMarket->GetCount() || nFirst < 0)
        return FALSE;
    CQuote& quote = m_quotes[nSymbol];
    if (quote.m_nDate == 0)
        StartDay(nSymbol, SimLocalDate(Now()), m_pFeed ? m_nHandledUpTo + 1 : Now(), FALSE);
    if (nFirst < static_cast<int>(quote.m_ticks.size()))
        ticks.assign(quote.m_ticks.begin() + nFirst, quote.m_ticks.end());
    return TRUE;
}

void CZNServer::GetExchanges(std::vector<ZNExchInfo>& exchanges)
{
    exchanges.clear();
    for (const CExchName& exch : kExchanges) {
        ZNExchInfo info;
        memset(&info, 0, sizeof(info));
        info.m_nExchID = static_cast<short>(exch.m_nNumber);
        CopyText(info.m_szSuffix, sizeof(info.m_szSuffix), exch.m_pszSuffix);
        CopyText(info.m_szName, sizeof(info.m_szName), exch.m_pszName);
        CopyText(info.m_szCode, sizeof(info.m_szCode), exch.m_pszCode);
        exchanges.push_back(info);
    }
}

void CZNServer::Find(LPCSTR pszText, int nLimit, std::vector<ZNSymbolInfo>& found)
{
    found.clear();
    if (!m_pMarket || pszText == nullptr || *pszText == '\0')
        return;
    CString text(pszText);
    text.Trim();
    text.MakeUpper();
    if (text.IsEmpty())
        return;
    // Exact codes first, then code prefixes, then names and codes holding the text.
    for (int pass = 0; pass < 3; ++pass) {
        for (int i = 0; i < m_pMarket->GetCount(); ++i) {
            if (nLimit > 0 && static_cast<int>(found.size()) >= nLimit)
                return;
            const CSimInstrument& instrument = m_pMarket->GetInstrument(i);
            CString code = instrument.m_strCode;
            code.MakeUpper();
            CString bare = code.Left(code.Find('.') < 0 ? code.GetLength() : code.Find('.'));
            const BOOL bExact = code == text || bare == text;
            const BOOL bPrefix = !bExact && code.Find(text) == 0;
            const BOOL bHolds = !bExact && !bPrefix && (code.Find(text) > 0 || instrument.m_strName.Find(pszText) >= 0);
            if ((pass == 0 && bExact) || (pass == 1 && bPrefix) || (pass == 2 && bHolds)) {
                ZNSymbolInfo info;
                GetSymbolInfo(i, info);
                found.push_back(info);
            }
        }
    }
}

void CZNServer::GetRelated(int nSymbol, int nRelation, std::vector<int>& related)
{
    related.clear();
    if (!m_pMarket || nSymbol < 0 || nSymbol >= m_pMarket->GetCount())
        return;
    const CSimInstrument& instrument = m_pMarket->GetInstrument(nSymbol);
    if (nRelation == 0) {
        // The benchmark: what a contract follows, or the first index a stock belongs to.
        if (instrument.m_nUnderlying >= 0) {
            related.push_back(instrument.m_nUnderlying);
        } else {
            for (int i = 0; i < m_pMarket->GetCount(); ++i) {
                const std::vector<int>& members = m_pMarket->GetInstrument(i).m_members;
                if (m_pMarket->GetInstrument(i).m_nKind == SIM_KIND_INDEX
                    && std::find(members.begin(), members.end(), nSymbol) != members.end()) {
                    related.push_back(i);
                    break;
                }
            }
        }
    } else if (nRelation == 1) {
        related = instrument.m_members;
    } else if (nRelation == 2) {
        for (int i = 0; i < m_pMarket->GetCount(); ++i) {
            if (m_pMarket->GetInstrument(i).m_nUnderlying == nSymbol)
                related.push_back(i);
        }
    }
}

int CZNServer::GetServerDate()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_pClock ? SimLocalDate(Now() + m_nServerOffset) : 0;
}

int CZNServer::GetServerTime()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_pClock ? Hhmmss(Now() + m_nServerOffset) : -1;
}

void CZNServer::SetServerTime(int nDate, int nTime)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_pClock || nDate <= 0 || nTime < 0)
        return;
    const LONGLONG local = ((nTime / 10000) * 3600LL + (nTime / 100 % 100) * 60LL + nTime % 100) * 1000;
    m_nServerOffset = SimUtcMillis(nDate, local) - Now();
}
