// The quote server of the simulated market behind the ZN calls: one object
// for the process. Its own thread pulls the feed into the quote book and the
// news, and runs the message and timer events; windows are only ever reached
// by posts. The parts it holds each keep one role; they expect the server's
// lock held, but for the notifier's fetch and pending count (its table's own).
#pragma once

#include "outside/ZNProxy/ZNAlertTrades.h"
#include "outside/ZNProxy/ZNBriefLock.h"
#include "outside/ZNProxy/ZNEvents.h"
#include "outside/ZNProxy/ZNHistory.h"
#include "outside/ZNProxy/ZNHtmlData.h"
#include "outside/ZNProxy/ZNMarketFeed.h"
#include "outside/ZNProxy/ZNMsgDataAnswers.h"
#include "outside/ZNProxy/ZNNewsSource.h"
#include "outside/ZNProxy/ZNNotifier.h"
#include "outside/ZNProxy/ZNOptionInfoNotice.h"
#include "outside/ZNProxy/ZNProviderNews.h"
#include "outside/ZNProxy/ZNQuoteBook.h"
#include "outside/ZNProxy/ZNSensorAlerts.h"
#include "outside/ZNProxy/ZNServerClock.h"
#include "outside/ZNProxy/ZNSessionNotices.h"
#include "outside/ZNProxy/ZNStockNews.h"
#include "outside/ZNProxy/ZNSubscriptions.h"
#include "outside/ZNProxy/ZNSymbols.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

class CZNServer {
public:
    static CZNServer& Get();

    BOOL Init();
    void Fini();
    BOOL IsInit() const { return m_bInit; }

    void Configure(ULONGLONG nSeed, LONGLONG nStartUtcMillis, double dSpeed);
    // The same, unless the market is already open.
    void ConfigureOnce(ULONGLONG nSeed, LONGLONG nStartUtcMillis, double dSpeed);
    void Advance(LONGLONG nMillis);
    void Inject(const CSimEvent& event);
    void PostMsgEvent(int nType, const void* pData, int nLen);
    void Sync();
    DWORD GetThreadId() const { return m_nThreadId; }

    BOOL Connect();
    void Disconnect();

    // A code's history as the market has it now, to be read without the
    // server's lock; nullptr without a market or for a code it does not list.
    std::unique_ptr<CZNHistory> History(LPCSTR pszCode);

    std::unique_lock<std::mutex> Lock() { return ZNLockBriefly(m_lock); }
    CZNServerClock& Clock() { return m_clock; }
    CZNNotifier& Notifier() { return m_notifier; }
    CZNEvents& Events() { return m_events; }
    CZNMsgDataAnswers& MsgDataAnswers() { return m_msgDataAnswers; }
    CZNSubscriptions& Subscriptions() { return m_subscriptions; }
    CZNQuoteBook& Book() { return m_book; }
    CZNSymbols& Symbols() { return m_symbols; }
    const CZNMarketFeed& Feed() const { return m_feed; }
    CZNStockNews& StockNews() { return m_stockNews; }
    CZNProviderNews& ProviderNews() { return m_providerNews; }
    CZNHtmlData& HtmlData() { return m_htmlData; }
    CZNSessionNotices& SessionNotices() { return m_sessionNotices; }

private:
    CZNServer();
    ~CZNServer();

    // Without a clock configured, mu.ini's [SimMarket] setting chooses one.
    void ChooseClock();
    void Run();
    void Step(std::unique_lock<std::mutex>& lock);
    // An event of the feed, or one put in, to the part it is for.
    void Dispatch(const CSimEvent& event);
    // Once the market's date moves past a trading day, that day is history:
    // kind 10 for each history kind of every subscribed code.
    void StartHistoryDay(LONG nToday);
    // Tells the holders of a symbol that its tick, minute and day history changed.
    void PostHistoryChange(int nSymbol, LONG nToday);

    // The day's state file whose market time the server keeps at its end;
    // empty when the clock was given rather than chosen.
    CString m_strDayFile;
    BOOL m_bInit = FALSE;
    CZNServerClock m_clock;
    CZNMarketFeed m_feed;
    CZNNotifier m_notifier;
    CZNEvents m_events;
    CZNMsgDataAnswers m_msgDataAnswers;
    CZNSubscriptions m_subscriptions;
    CZNQuoteBook m_book;
    CZNSymbols m_symbols;
    CZNNewsSource m_newsSource;
    CZNStockNews m_stockNews;
    CZNProviderNews m_providerNews;
    CZNHtmlData m_htmlData;
    CZNSessionNotices m_sessionNotices;
    CZNSensorAlerts m_sensorAlerts;
    CZNAlertTrades m_alertTrades;
    std::vector<ZNAlertTSRecord> m_alertRecords;

    std::mutex m_lock;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::thread m_thread;
    DWORD m_nThreadId = 0;
    BOOL m_bStop = FALSE;
    LONG m_nToday = 0;
    // The server's hhmm whose fixed-page headings were told; -1 before the first.
    int m_nFixPageMinute = -1;
    CZNOptionInfoNotice m_optionInfo;
    ULONGLONG m_nRequested = 0;
    ULONGLONG m_nDone = 0;
    std::deque<CSimEvent> m_injected;
    // Kept between steps for their room.
    std::vector<CSimEvent> m_pulled;
    std::vector<CZNNotifier::CPost> m_posts;
};
