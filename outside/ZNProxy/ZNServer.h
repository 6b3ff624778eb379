// The quote server of the simulated market behind the ZN calls: one object
// for the process. Its own thread pulls the feed, keeps every symbol's live
// quote and tick list, posts 0x464 for subscribed symbols, and runs the
// message and timer events; windows are only ever reached by posts.
#pragma once

#include "outside/ZNProxy/ZNNotifyTable.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/simmarket/SimClock.h"
#include "outside/simmarket/SimFeed.h"
#include "outside/simmarket/SimMarket.h"
#include "outside/simmarket/SimUniverse.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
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

    void SetWindow(HWND hWnd);
    BOOL Connect();
    void Disconnect();

    BOOL Fetch(LPARAM hNotify, void* pRecord, int* pnKind);
    int GetPendingCount() { return m_notify.GetCount(); }

    BOOL AddMsgEvent(ZNMSGEVENTPROC pfn);
    BOOL RemoveMsgEvent(ZNMSGEVENTPROC pfn);
    BOOL AddTimerEvent(ZNTIMEREVENTPROC pfn);
    BOOL RemoveTimerEvent(ZNTIMEREVENTPROC pfn);

    ZNHANDLE AddQuote(LPCSTR pszCodes);
    BOOL UpdateQuote(ZNHANDLE hQuote, LPCSTR pszCodes);
    BOOL RemoveQuote(ZNHANDLE hQuote);
    // Sends the subscribed ones among the codes again, every field that has a value.
    BOOL Resend(LPCSTR pszCodes);

    // The queries below expect this lock held.
    std::unique_lock<std::mutex> Lock() { return std::unique_lock<std::mutex>(m_lock); }
    int FindSymbol(LPCSTR pszCode);
    // Symbols of a comma-separated text, in order; -1 for an unknown code.
    std::vector<int> ParseCodes(LPCSTR pszCodes);
    BOOL GetSymbolInfo(int nSymbol, ZNSymbolInfo& info);
    BOOL GetBaseAttr(int nSymbol, ZNBaseAttr& attr);
    BOOL GetQuoteValues(int nSymbol, int* pValues, int* pnDate);
    BOOL GetTicks(int nSymbol, int nFirst, std::vector<ZNTick>& ticks);
    void GetExchanges(std::vector<ZNExchInfo>& exchanges);
    void GetSpreadRules(std::vector<ZNSpreadRule>& rules);
    void Find(LPCSTR pszText, int nLimit, std::vector<ZNSymbolInfo>& found);
    // 0 the benchmark, 1 the members, 2 the contracts on the symbol.
    void GetRelated(int nSymbol, int nRelation, std::vector<int>& related);
    // Stock news: a handle on one symbol's headlines of one day (key1 the
    // code, key2 the date yyyymmdd, nKey > 0); kind 21 is posted for each new
    // headline under an open handle.
    ZNHANDLE OpenStockNews(LPCSTR pszKey1, LPCSTR pszKey2, int nKey);
    void CloseStockNews(ZNHANDLE hNews);
    // Drops the headlines so far from the handle's list.
    BOOL ClearStockNews(ZNHANDLE hNews);
    BOOL GetStockNewsHeadlines(ZNHANDLE hNews, std::vector<ZNStockNewsHeadline>& headlines);
    BOOL GetStockNewsDetail(ZNHANDLE hNews, LPCSTR pszProvider, LPCSTR pszDate, int nNumber, std::string& text);
    // The provider's news: subscriptions (kind 18 for each new headline
    // while any), its recent days, a handle on one day and its headlines
    // nStart to nStart + nCount - 1 that appeared so far.
    BOOL AddNews(LPCSTR pszProvider);
    BOOL RemoveNews(LPCSTR pszProvider);
    BOOL GetNewsDays(std::vector<ZNNewsDay>& days);
    ZNHANDLE OpenNewsDay(LPCSTR pszDate);
    void CloseNewsDay(ZNHANDLE hDay);
    LONG GetNewsDayDate(ZNHANDLE hDay);
    int GetNewsHeadlines(ZNHANDLE hDay, int nStart, int nCount, std::vector<ZNNewsHeadline>& headlines);
    // The article of the provider's headline nSerial (from 1) of a day.
    BOOL GetNewsDetail(LONG nDate, int nSerial, std::string& text);
    int GetServerDate();
    int GetServerTime();
    void SetServerTime(int nDate, int nTime);

private:
    struct CQuote {
        LONG m_nDate = 0;
        int m_values[ZNF_COUNT];
        std::vector<ZNTick> m_ticks;
    };

    struct CStockNews {
        CString m_strKey1;
        CString m_strKey2;
        int m_nKey = 0;
        int m_nSymbol = -1;
        LONG m_nDate = 0;
        LONGLONG m_nClearedUpTo = -1;
    };

    CZNServer() = default;
    ~CZNServer();

    void Run();
    void Step(std::unique_lock<std::mutex>& lock);
    void Handle(const CSimEvent& event);
    void StartDay(int nSymbol, LONG nDate, LONGLONG nFrom, BOOL bNotify);
    void ApplyTick(CQuote& quote, LONGLONG nTime, LONGLONG nPrice, LONGLONG nVolume, LONGLONG nTotal);
    void NotifySymbol(int nKind, int nSymbol, DWORD dwMask, int nFirstTick);
    void PostRecord(int nKind, const void* pRecord, int nLength);
    void FireTimers(LONGLONG nFrom, LONGLONG nTo);
    void HandleNews(const CSimEvent& event);
    // The symbol's headlines of the day that the feed handed out so far.
    std::vector<CSimNews> DayNews(int nSymbol, LONG nDate);
    // How many of the day's headlines the feed handed out so far.
    int AppearedCount(const std::vector<CSimNews>& day) const;
    std::string Article(const CSimNews& item, LONG nDate);
    LONGLONG Now() const;
    int SpreadRuleOf(const CSimInstrument& instrument);
    BOOL IsSubscribed(int nSymbol) const;
    static int ExchangeNumber(const CString& strExchange);

    BOOL m_bInit = FALSE;
    CSimUniverse m_universe;
    BOOL m_bUniverse = FALSE;
    ULONGLONG m_nSeed = 1;
    std::unique_ptr<CSimClock> m_pClock;
    std::unique_ptr<CSimMarket> m_pMarket;
    std::unique_ptr<CSimFeed> m_pFeed;
    std::vector<CQuote> m_quotes;
    std::vector<int> m_subscribers;
    std::map<ZNHANDLE, std::vector<int>> m_subscriptions;
    ZNHANDLE m_nLastQuote = 0;
    std::map<ZNHANDLE, CStockNews> m_stockNews;
    std::map<ZNHANDLE, LONG> m_newsDays;
    int m_nNewsSubscribers = 0;
    ZNHANDLE m_nLastNews = 0;
    LONGLONG m_nServerOffset = 0;

    std::mutex m_lock;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::thread m_thread;
    DWORD m_nThreadId = 0;
    BOOL m_bStop = FALSE;
    ULONGLONG m_nRequested = 0;
    ULONGLONG m_nDone = 0;
    LONGLONG m_nHandledUpTo = 0;
    LONGLONG m_nLastSecond = 0;
    std::deque<CSimEvent> m_injected;
    std::deque<std::pair<int, std::vector<BYTE>>> m_msgEvents;
    std::vector<ZNMSGEVENTPROC> m_msgProcs;
    std::vector<ZNTIMEREVENTPROC> m_timerProcs;

    HWND m_hWnd = nullptr;
    CZNNotifyTable m_notify;
};
