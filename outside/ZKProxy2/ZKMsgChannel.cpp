/*
 * Hands notices to two receivers through one table of kept data: window records go out as a posted
 * message, report texts through a queue to a thread that calls the event. Both paths store the
 * data with Keep first and pass on only its handle, with which the receiver comes back to
 * FetchNotify, or to GetReportLength and then FetchReport. m_lock guards the table, the queue and
 * the receivers, and is let go before the post and before the event's call. PostReport needs Start
 * first.
 */
#include "outside/ZKProxy2/ZKMsgChannel.h"

#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "platform/kernel/TickCount.h"
#include "platform/user/Messages.h"

#include <cstring>
#include <iterator>

CZKMsgChannel::~CZKMsgChannel()
{
    Stop();
}

CZKMsgChannel& CZKMsgChannel::Get()
{
    static CZKMsgChannel s_channel;
    return s_channel;
}

void CZKMsgChannel::Start(HWND hWnd, ITradeMsgEvent* pEvent)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_hWnd = hWnd;
    m_pEvent = pEvent;
    // A running thread is kept. It reads m_pEvent anew for each report, so the next one goes to
    // the new event.
    if (m_thread.joinable())
        return;
    m_bStop = FALSE;
    m_thread = CAsideThread([this] { Run(); });
}

void CZKMsgChannel::Stop()
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_bStop = TRUE;
        m_hWnd = NULL;
        m_pEvent = NULL;
    }
    // m_lock must be free from here to the join: Run needs it to wake, see m_bStop and return. Run
    // cannot return while it is inside the event's callback, so Stop must not be called from
    // there.
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    std::lock_guard<std::mutex> guard(m_lock);
    m_pending.clear();
    m_notices.clear();
}

// The caller holds m_lock.
UINT CZKMsgChannel::Keep(int nKind, std::vector<BYTE> data)
{
    ULONGLONG nNow = GetTickCount64();
    Expire(nNow);
    // Never 0 and never reused, so a stale handle cannot fetch a newer notice.
    UINT handle = ++m_nLast;
    CNotice& notice = m_notices[handle];
    notice.m_nKind = nKind;
    notice.m_nBorn = nNow;
    notice.m_data = std::move(data);
    return handle;
}

void CZKMsgChannel::Expire(ULONGLONG nNow)
{
    for (auto it = m_notices.begin(); it != m_notices.end();) {
        // Taken before the erase, which makes the erased iterator unusable.
        auto next = std::next(it);
        if (nNow - it->second.m_nBorn >= ZK_NOTIFY_EXPIRY_MS)
            m_notices.erase(it);
        it = next;
    }
}

BOOL CZKMsgChannel::PostToWindow(int nKind, std::vector<BYTE> record)
{
    HWND hWnd = NULL;
    UINT handle = 0;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_hWnd == NULL)
            return FALSE;
        hWnd = m_hWnd;
        // Kept before the post, because the window may fetch the handle before PostMessage even
        // returns.
        handle = Keep(nKind, std::move(record));
    }
    if (PostMessage(hWnd, ZKM_WM_NOTIFY, nKind, static_cast<LPARAM>(handle)))
        return TRUE;
    std::lock_guard<std::mutex> guard(m_lock);
    m_notices.erase(handle);
    return FALSE;
}

BOOL CZKMsgChannel::PostState(LPCTSTR lpszNames, int nState)
{
    std::vector<BYTE> record(ZKM_NOTIFY_RECORD_SIZE, 0);
    ZKPPutText(record.data(), ZKM_NOTIFY_NAMES_OFFSET, ZKM_NOTIFY_NAMES_SIZE, lpszNames);
    ZKPPutInt(record.data(), ZKM_NOTIFY_STATE_OFFSET, nState);
    return PostToWindow(ZKM_NOTIFY_CONNSTATE, std::move(record));
}

BOOL CZKMsgChannel::PostRecords(LPCTSTR lpszMsgID, LPCTSTR lpszMsgKey, long nFirst, long nCount)
{
    std::vector<BYTE> record(ZKM_NOTIFY_RECORD_SIZE, 0);
    ZKPPutText(record.data(), ZKM_NOTIFY_MSGID_OFFSET, ZKM_NOTIFY_MSGID_SIZE, lpszMsgID);
    ZKPPutText(record.data(), ZKM_NOTIFY_MSGKEY_OFFSET, ZKM_NOTIFY_INSTANCE_OFFSET - ZKM_NOTIFY_MSGKEY_OFFSET, lpszMsgKey);
    ZKPPutInt(record.data(), ZKM_NOTIFY_INDEX_OFFSET, static_cast<int>(nFirst));
    ZKPPutInt(record.data(), ZKM_NOTIFY_COUNT_OFFSET, static_cast<int>(nCount));
    return PostToWindow(ZKM_NOTIFY_RANGE, std::move(record));
}

BOOL CZKMsgChannel::PostReport(const CString& text)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (!m_thread.joinable() || m_bStop || m_pEvent == NULL)
            return FALSE;
        // The bytes of the text without a closing zero: "abc" is kept as 3 bytes, and
        // GetReportLength answers 3.
        std::vector<BYTE> data(text.GetString(), text.GetString() + text.GetLength());
        m_pending.push_back(Keep(ZKM_NOTIFY_TRADEMSG, std::move(data)));
    }
    m_wake.notify_all();
    return TRUE;
}

BOOL CZKMsgChannel::FetchNotify(LPARAM hNotify, BYTE* pRecord, int* pnKind)
{
    std::lock_guard<std::mutex> guard(m_lock);
    Expire(GetTickCount64());
    auto it = m_notices.find(static_cast<UINT>(hNotify));
    // A report is refused here and keeps its place: its data has the text's length, not the fixed
    // record size copied below.
    if (it == m_notices.end() || it->second.m_nKind == ZKM_NOTIFY_TRADEMSG)
        return FALSE;
    memcpy(pRecord, it->second.m_data.data(), ZKM_NOTIFY_RECORD_SIZE);
    *pnKind = it->second.m_nKind;
    m_notices.erase(it);
    return TRUE;
}

BOOL CZKMsgChannel::GetReportLength(UINT hNotify, long* pnLength)
{
    std::lock_guard<std::mutex> guard(m_lock);
    Expire(GetTickCount64());
    auto it = m_notices.find(hNotify);
    if (it == m_notices.end() || it->second.m_nKind != ZKM_NOTIFY_TRADEMSG)
        return FALSE;
    *pnLength = static_cast<long>(it->second.m_data.size());
    return TRUE;
}

// pBuffer must have room for the length GetReportLength gave. Nothing is expired here, so a report
// that is still in the table is given whatever its age.
BOOL CZKMsgChannel::FetchReport(UINT hNotify, BYTE* pBuffer)
{
    std::lock_guard<std::mutex> guard(m_lock);
    auto it = m_notices.find(hNotify);
    if (it == m_notices.end() || it->second.m_nKind != ZKM_NOTIFY_TRADEMSG)
        return FALSE;
    memcpy(pBuffer, it->second.m_data.data(), it->second.m_data.size());
    m_notices.erase(it);
    return TRUE;
}

void CZKMsgChannel::Run()
{
    std::unique_lock<std::mutex> lock(m_lock);
    for (;;) {
        m_wake.wait(lock, [this] { return m_bStop || !m_pending.empty(); });
        if (m_bStop)
            return;
        UINT handle = m_pending.front();
        m_pending.pop_front();
        ITradeMsgEvent* pEvent = m_pEvent;
        // The callback may call GetReportLength and FetchReport, which take m_lock themselves and
        // would block if it were still held.
        lock.unlock();
        if (pEvent != NULL)
            pEvent->TradeMsgNotify(ZKM_NOTIFY_TRADEMSG, handle);
        lock.lock();
    }
}
