/*
 * Runs the simulated market on a thread of its own and passes what happens to the quote book, the
 * news parts and the windows. Init starts the thread and Connect opens the feed; from then on each
 * step pulls the events due by the clock, dispatches them, lets the notice parts look at the new
 * time and sends the collected posts. One mutex guards the state shared with callers. Callers hand
 * in work by raising a request count, and Sync waits until the thread's done count has reached it.
 * Fini stops the thread before it clears the parts.
 */
#include "outside/ZNProxy/ZNServer.h"

#include "outside/MULog/MULog.h"
#include "outside/ZNProxy/ZNAlertTS.h"
#include "outside/ZNProxy/ZNExchanges.h"
#include "outside/ZNProxy/ZNFieldPages.h"
#include "outside/ZNProxy/ZNFixPages.h"
#include "outside/ZNProxy/ZNRecord.h"
#include "outside/ZNProxy/ZNSectors.h"
#include "outside/simmarket/SimAlerts.h"
#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimClockSetting.h"
#include "platform/kernel/AppPaths.h"
#include "platform/kernel/Thread.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>

namespace {

const CMULog s_log("ZN");

} // namespace

CZNServer& CZNServer::Get()
{
    static CZNServer server;
    return server;
}

// Members are built in the order the class declares them, not the order written here. The clock,
// feed, notifier and subscriptions must stay declared before the parts that are given them.
CZNServer::CZNServer()
    : m_notifier(m_clock)
    , m_book(m_feed, m_subscriptions, m_notifier, m_clock)
    , m_symbols(m_feed, m_book)
    , m_newsSource(m_feed)
    , m_stockNews(m_newsSource, m_symbols, m_notifier)
    , m_providerNews(m_newsSource, m_notifier, m_clock)
{
}

CZNServer::~CZNServer()
{
    Fini();
}

BOOL CZNServer::Init()
{
    if (m_bInit)
        return TRUE;
    std::string error;
    if (!m_feed.LoadUniverse(&error)) {
        s_log(MULOG_LEVEL_ERROR).Write("CZNServer::Init() - no simulated market: %s", error.c_str());
        return FALSE;
    }
    // A clock set through Configure before Init wins over the one from the settings.
    if (!m_clock.IsSet())
        ChooseClock();
    // Fini undoes this with Withdraw.
    m_clock.Publish();
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // Cleared before the thread starts, because Run leaves its loop as soon as it sees the
        // flag, and a previous Fini left it set.
        m_bStop = FALSE;
        m_events.StartSecond(m_clock.Now());
    }
    m_thread = std::thread([this] { Run(); });
    {
        std::unique_lock<std::mutex> lock(m_lock);
        // Waits until Run has stored its thread id, so Sync can tell the server's own thread from
        // others once Init returns.
        m_idle.wait(lock, [this] { return m_nThreadId != 0; });
    }
    m_bInit = TRUE;
    return TRUE;
}

void CZNServer::ChooseClock()
{
    const CString strIni = ZulFindInstallFileWindows("mu.ini");
    LONGLONG nStart = 0;
    double dSpeed = 1;
    BOOL bReplay = FALSE;
    const CSimUniverse& universe = m_feed.Universe();
    if (!CZNServerClock::Plan(universe.MarketHours(), &nStart, &dSpeed, &bReplay, universe.ReplayOpen()))
        s_log(MULOG_LEVEL_ERROR)
            .Write("CZNServer::Init() - [SimMarket] of %s holds a value that does not parse; its default holds",
                strIni.GetString());
    char szHold[64] = {};
    ::GetPrivateProfileString("SimMarket", "HoldFeed", "", szHold, sizeof(szHold), strIni);
    if (szHold[0] != '\0' && !m_sessionNotices.SetScheduledHold(szHold))
        s_log(MULOG_LEVEL_ERROR).Write("CZNServer::Init() - [SimMarket] HoldFeed=%s is not hhmm,seconds", szHold);
    // Set only on this path, so Fini writes the reached time back just for a clock that was chosen
    // from the settings.
    m_strDayFile = CZNServerClock::DayFile();
    m_clock.Configure(nStart, dSpeed, bReplay);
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
    // Joined without holding the lock, which the thread needs to see the stop flag and leave. The
    // parts below are cleared only afterwards, when no step can be using them. The server's own
    // thread must not call this, as it cannot join itself.
    m_thread.join();
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_strDayFile.IsEmpty() && !CSimClockSetting::WriteReached(m_strDayFile, m_clock.Now()))
        s_log(MULOG_LEVEL_ERROR).Write("CZNServer::Fini() - the market's time could not be kept in %s", m_strDayFile.GetString());
    m_nThreadId = 0;
    m_nToday = 0;
    m_feed.Close();
    m_book.RemoveAll();
    m_subscriptions.RemoveAll();
    m_injected.clear();
    m_alertTrades = CZNAlertTrades();
    m_events.RemoveAll();
    m_notifier.SetWindow(nullptr);
    m_notifier.ResetFrameCounts();
    CZNServerClock::Withdraw();
    m_bInit = FALSE;
}

void CZNServer::Configure(ULONGLONG nSeed, LONGLONG nStartUtcMillis, double dSpeed)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_feed.SetSeed(nSeed);
    m_clock.Configure(nStartUtcMillis, dSpeed);
    m_events.StartSecond(m_clock.Now());
}

void CZNServer::ConfigureOnce(ULONGLONG nSeed, LONGLONG nStartUtcMillis, double dSpeed)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_feed.IsOpen()) {
            s_log(MULOG_LEVEL_TRACE).Write("CZNServer::ConfigureOnce() - the market is open; the address options wait for the next start");
            return;
        }
    }
    // The block above has released the lock by now; Configure takes the same mutex, which is not
    // recursive.
    Configure(nSeed, nStartUtcMillis, dSpeed);
}

void CZNServer::Advance(LONGLONG nMillis)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_clock.Advance(nMillis);
    }
    // Returns after a step has run at the new time. The lock is released first because Sync takes
    // it again.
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
    // The bytes are copied before queueing, so the caller may free its buffer on return. A null
    // pointer or a length of 0 or less queues an event without data.
    std::vector<BYTE> data;
    if (pData != nullptr && nLen > 0)
        data.assign(static_cast<const BYTE*>(pData), static_cast<const BYTE*>(pData) + nLen);
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_events.QueueMsgEvent(nType, std::move(data));
        ++m_nRequested;
    }
    m_wake.notify_all();
}

void CZNServer::Sync()
{
    std::unique_lock<std::mutex> lock(m_lock);
    // On the server's own thread the wait would never end, since only that thread raises the done
    // count.
    if (!m_bInit || m_nThreadId == GetCurrentThreadId())
        return;
    // Each request takes the next number. With 4 requested and 4 done the target is 5; the thread
    // sees 5 against 4, steps, and sets done to 5, which ends the wait.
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
        const auto nWait = m_msgDataAnswers.WaitFor(CZNMsgDataAnswers::Clock::now(), std::chrono::milliseconds(10));
        // Wakes early for a stop or an unanswered request; otherwise the timeout starts the next
        // step, so the feed moves on without any caller.
        m_wake.wait_for(lock, nWait, [this] { return m_bStop || m_nRequested != m_nDone; });
        if (m_bStop)
            break;
        // Read before the step, because Step gives up the lock on its way. A request that arrives
        // meanwhile is not counted as done, and the next step starts at once for it.
        const ULONGLONG target = m_nRequested;
        Step(lock);
        m_nDone = std::max(m_nDone, target);
        m_idle.notify_all();
    }
}

// One pass at a single market time, read once at the top. Called with the lock held and returns
// with it held, but releases it in between to send posts.
void CZNServer::Step(std::unique_lock<std::mutex>& lock)
{
    const LONGLONG now = m_clock.Now();
    // Posts made from here on are collected, then sent below once the lock is released.
    m_notifier.SetDeferring(TRUE);
    m_pulled.clear();
    m_sessionNotices.CheckScheduledHold(now, m_notifier);
    // A held feed gives nothing until it goes on, then all it held.
    if (!m_sessionNotices.IsFeedHeld() && m_feed.Pull(now, m_pulled)) {
        for (const CSimEvent& event : m_pulled)
            Dispatch(event);
        m_feed.SetHandledUpTo(now);
        m_optionInfo.Note(m_pulled, m_feed.Market());
        m_book.NotifyPreMarket(now);
    }
    if (m_feed.IsOpen()) {
        StartHistoryDay(SimLocalDate(now));
        m_sessionNotices.Check(now, m_feed.Market(), m_events);
        m_sensorAlerts.Check(now, m_feed.Market(), SimDefaultAlertRules(), m_events);
    }
    m_providerNews.Flush(now);
    m_stockNews.Flush(now);
    while (!m_injected.empty()) {
        // Injected events come after the pulled ones. Those found while the market is not open are
        // dropped, not kept for later.
        if (m_feed.IsOpen())
            Dispatch(m_injected.front());
        m_injected.pop_front();
    }
    if (m_feed.IsOpen()) {
        m_htmlData.PostChanges(m_symbols, m_book, m_notifier);
        // Dropping the seconds turns 93005 into 930, so the work below runs once when the minute
        // changes.
        const int nMinute = ZNHhmmss(m_clock.ServerTime(now)) / 100;
        m_optionInfo.Post(nMinute, m_notifier);
        if (nMinute != m_nFixPageMinute) {
            // The first minute seen is only remembered; there is no earlier one it could have
            // changed from.
            if (m_nFixPageMinute >= 0) {
                ZNPostFixPageHeadings(m_notifier);
                ZNPostFieldPageChanges(m_feed.Market(), m_notifier);
            }
            m_nFixPageMinute = nMinute;
        }
    }
    m_notifier.SetDeferring(FALSE);
    m_notifier.TakeDeferred(m_posts);
    m_alertTrades.TakePending(m_alertRecords);
    if (!m_posts.empty() || !m_alertRecords.empty()) {
        // Other threads may take the lock while posts and alert records go out, so state read
        // before this point may have changed when it is held again.
        lock.unlock();
        m_notifier.SendDeferred(m_posts);
        ZNDeliverAlertTS(m_alertRecords);
        lock.lock();
    }
    m_msgDataAnswers.AnswerDue(m_notifier, CZNMsgDataAnswers::Clock::now());
    m_notifier.Expire(now);
    m_events.FireTimers(lock, now, m_clock.ServerTime(now));
    m_events.DeliverMsgEvents(lock);
}

void CZNServer::Dispatch(const CSimEvent& event)
{
    // Events of a symbol the book does not list end here, news included.
    if (!m_book.IsListed(event.m_nSymbol))
        return;
    if (event.m_nKind == SIM_EVENT_NEWS) {
        m_providerNews.Handle(event);
        m_stockNews.Handle(event);
        return;
    }
    // The book takes the tick first, so the alert trades are noted against a book that has already
    // handled it.
    m_book.Handle(event);
    if (event.m_nKind == SIM_EVENT_TICK)
        m_alertTrades.Note(event, m_feed.Market(), m_book);
}

void CZNServer::StartHistoryDay(LONG nToday)
{
    if (nToday == m_nToday)
        return;
    // Past a day without trading the history is what it was.
    const BOOL bNotify = m_nToday != 0 && SimPrevTradingDay(nToday) != SimPrevTradingDay(m_nToday);
    // Stored even when no window is set, so a change missed that way is not told later.
    m_nToday = nToday;
    if (!bNotify || !m_notifier.HasWindow())
        return;
    for (int symbol = 0; symbol < m_feed.Market().GetCount(); ++symbol) {
        if (m_subscriptions.IsSubscribed(symbol))
            PostHistoryChange(symbol, nToday);
    }
}

void CZNServer::PostHistoryChange(int nSymbol, LONG nToday)
{
    const CSimInstrument& instrument = m_feed.Market().GetInstrument(nSymbol);
    ZNSymbolNotify record;
    memset(&record, 0, sizeof(record));
    ZNCopyText(record.m_szCode, sizeof(record.m_szCode), instrument.m_strCode);
    record.m_nExchID = static_cast<short>(ZNExchangeNumber(instrument.m_strExchange));
    record.m_nDate = nToday;
    // Only the kind of history is told, not its content, so the tick and value fields are marked
    // as holding nothing.
    record.m_nFirstTick = ZN_NOVALUE;
    for (int& value : record.m_nValues)
        value = ZN_NOVALUE;
    for (const int kind : {ZN_HIST_TICKS, ZN_HIST_MINUTES, ZN_HIST_DAYS}) {
        record.m_nFrequency = static_cast<short>(kind);
        m_notifier.Post(ZNS_HistDataChange, &record, sizeof(record));
    }
}

std::unique_ptr<CZNHistory> CZNServer::History(LPCSTR pszCode)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_feed.IsOpen())
        return nullptr;
    const int symbol = m_symbols.FindSymbol(pszCode);
    if (symbol < 0)
        return nullptr;
    // The market and its date are taken together under the lock, so the history belongs to one
    // moment.
    return std::make_unique<CZNHistory>(m_feed.SharedMarket(), symbol, SimLocalDate(m_clock.Now()));
}

BOOL CZNServer::Connect()
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_bInit || !m_clock.IsSet())
        return FALSE;
    const LONGLONG now = m_clock.Now();
    // Must be read before the feed connects, which opens the market; afterwards a first opening
    // could not be told from a reconnect.
    const BOOL bOpening = !m_feed.IsOpen();
    m_feed.Connect(now);
    m_book.OnFeedStart();
    std::vector<int> resolved;
    if (bOpening) {
        // Set here so that the first step does not take the opening for a change of day.
        m_nToday = SimLocalDate(now);
        // The book and the subscriptions are sized to the market before pending codes are resolved
        // to symbol indexes in it.
        m_book.Reset(m_feed.Market().GetCount());
        m_subscriptions.Reset(m_feed.Market().GetCount());
        resolved = m_subscriptions.ResolvePending(
            [this](const std::string& codes) { return m_symbols.ParseCodes(codes.c_str()); });
    }
    ZNSystemStatus status{ZNS_STATUS_CONNECTING};
    m_notifier.Post(ZNS_SystemStatus, &status, sizeof(status));
    status.m_nStatus = ZNS_STATUS_CONNECTED;
    m_notifier.Post(ZNS_SystemStatus, &status, sizeof(status));
    const LONGLONG server = m_clock.ServerTime(now);
    ZNServerTime time{SimLocalDate(server), ZNHhmmss(server)};
    m_notifier.Post(ZNS_ServerTime, &time, sizeof(time));
    // Requests made before the market opened get their quotes and history now.
    m_book.Resend(resolved);
    for (int symbol : resolved)
        PostHistoryChange(symbol, m_nToday);
    if (bOpening) {
        // The money-flow table is the market's: read it anew.
        const short nMoneyFlow = ZN_INFO_MONEYFLOW;
        m_notifier.Post(ZNS_InfoDataChange, &nMoneyFlow, sizeof(nMoneyFlow));
    }
    return TRUE;
}

void CZNServer::Disconnect()
{
    std::lock_guard<std::mutex> guard(m_lock);
    // A repeated call stops here, so a connection's end is posted once.
    if (!m_feed.IsConnected())
        return;
    m_feed.Disconnect();
    ZNSystemStatus status{ZNS_STATUS_DISCONNECTED};
    m_notifier.Post(ZNS_SystemStatus, &status, sizeof(status));
}
