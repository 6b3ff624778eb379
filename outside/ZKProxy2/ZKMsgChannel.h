// CZKMsgChannel: the trading proxy's side of the message service: channel
// states posted to the message manager's window (0x478) and report texts
// handed to its ITradeMsgEvent on the channel's own thread. Each notice is
// kept under its own handle until fetched or ZK_NOTIFY_EXPIRY_MS old.
#pragma once

#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "platform/core/String.h"
#include "platform/kernel/AsideThread.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <unordered_map>
#include <vector>

class ITradeMsgEvent;

class CZKMsgChannel {
public:
    CZKMsgChannel() = default;
    ~CZKMsgChannel();
    CZKMsgChannel(const CZKMsgChannel&) = delete;
    CZKMsgChannel& operator=(const CZKMsgChannel&) = delete;

    // Starts the report thread; a second call only changes the receivers.
    void Start(HWND hWnd, ITradeMsgEvent* pEvent);
    // Joins the report thread; what was not fetched is dropped.
    void Stop();

    // Kind 0 to the window; FALSE without a window or when the post fails.
    BOOL PostState(LPCTSTR lpszNames, int nState);
    // Kind 3 to the window: nCount records of the pair from nFirst (from 1)
    // are new. FALSE without a window or when the post fails.
    BOOL PostRecords(LPCTSTR lpszMsgID, LPCTSTR lpszMsgKey, long nFirst, long nCount);
    // Queues a report for the event; FALSE when the channel is not started.
    BOOL PostReport(const CString& text);

    BOOL FetchNotify(LPARAM hNotify, BYTE* pRecord, int* pnKind);
    // The report stays until its data is fetched.
    BOOL GetReportLength(UINT hNotify, long* pnLength);
    BOOL FetchReport(UINT hNotify, BYTE* pBuffer);

    // The proxy's one channel.
    static CZKMsgChannel& Get();

private:
    struct CNotice {
        int m_nKind = 0;
        ULONGLONG m_nBorn = 0;
        std::vector<BYTE> m_data;
    };

    UINT Keep(int nKind, std::vector<BYTE> data);
    // The notice is dropped again when the post fails.
    BOOL PostToWindow(int nKind, std::vector<BYTE> record);
    void Expire(ULONGLONG nNow);
    void Run();

    std::mutex m_lock;
    std::condition_variable m_wake;
    HWND m_hWnd = NULL;
    ITradeMsgEvent* m_pEvent = NULL;
    BOOL m_bStop = FALSE;
    CAsideThread m_thread;
    std::deque<UINT> m_pending;
    UINT m_nLast = 0;
    std::unordered_map<UINT, CNotice> m_notices;
};
