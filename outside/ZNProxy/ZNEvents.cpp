/*
 * Keeps the registered callbacks and the queue of message events, and runs the callbacks on
 * whichever thread calls FireTimers or DeliverMsgEvents. Both expect LOCK held on entry, copy the
 * callback list under it, release it for the calls and hold it again on return. Thanks to the
 * copy, a callback may add or remove callbacks while the list is being walked; a removal made then
 * still lets the current round finish.
 */
#include "outside/ZNProxy/ZNEvents.h"

#include "outside/ZNProxy/ZNRecord.h"
#include "outside/simmarket/SimCalendar.h"

#include <algorithm>

namespace {

// Catching up on a long step fires at most this many timer events.
const LONGLONG kMaxTimerCatchUp = 60;

template <class T>
BOOL AddProc(std::vector<T>& procs, T pfn)
{
    // Refusing a duplicate means a callback runs once per event and one removal is enough.
    if (pfn == nullptr || std::find(procs.begin(), procs.end(), pfn) != procs.end())
        return FALSE;
    procs.push_back(pfn);
    return TRUE;
}

template <class T>
BOOL RemoveProc(std::vector<T>& procs, T pfn)
{
    auto it = std::find(procs.begin(), procs.end(), pfn);
    if (it == procs.end())
        return FALSE;
    procs.erase(it);
    return TRUE;
}

} // namespace

BOOL CZNEvents::AddMsgEvent(ZNMSGEVENTPROC pfn)
{
    return AddProc(m_msgProcs, pfn);
}

BOOL CZNEvents::RemoveMsgEvent(ZNMSGEVENTPROC pfn)
{
    return RemoveProc(m_msgProcs, pfn);
}

BOOL CZNEvents::AddTimerEvent(ZNTIMEREVENTPROC pfn)
{
    return AddProc(m_timerProcs, pfn);
}

BOOL CZNEvents::RemoveTimerEvent(ZNTIMEREVENTPROC pfn)
{
    return RemoveProc(m_timerProcs, pfn);
}

BOOL CZNEvents::AddMsgDataNotify(int nKind, int nValue)
{
    m_msgData.insert({nKind, nValue});
    return TRUE;
}

void CZNEvents::RemoveAll()
{
    m_msgEvents.clear();
    m_msgProcs.clear();
    m_timerProcs.clear();
    m_msgData.clear();
}

void CZNEvents::QueueMsgEvent(int nType, std::vector<BYTE> data)
{
    m_msgEvents.emplace_back(nType, std::move(data));
}

void CZNEvents::FireTimers(std::unique_lock<std::mutex>& lock, LONGLONG nNow, LONGLONG nServer)
{
    const LONGLONG second = nNow / 1000;
    if (second > m_nLastSecond && !m_timerProcs.empty()) {
        // With the last second at 100 and NOW at 250, 150 are due but 60 fire, all with the same
        // date and time.
        const LONGLONG fires = std::min(second - m_nLastSecond, kMaxTimerCatchUp);
        const std::vector<ZNTIMEREVENTPROC> procs = m_timerProcs;
        const WPARAM date = static_cast<WPARAM>(SimLocalDate(nServer));
        const LPARAM time = ZNHhmmss(nServer);
        lock.unlock();
        for (LONGLONG i = 0; i < fires; ++i) {
            for (ZNTIMEREVENTPROC pfn : procs)
                pfn(date, time);
        }
        lock.lock();
    }
    // Seconds beyond the cap are dropped here, and a clock that steps back fires nothing until it
    // passes the old mark.
    m_nLastSecond = std::max(m_nLastSecond, second);
}

void CZNEvents::DeliverMsgEvents(std::unique_lock<std::mutex>& lock)
{
    while (!m_msgEvents.empty()) {
        std::pair<int, std::vector<BYTE>> event = std::move(m_msgEvents.front());
        // Popped before the lock is released, so a callback that queues or clears events cannot
        // disturb this one.
        m_msgEvents.pop_front();
        const std::vector<ZNMSGEVENTPROC> procs = m_msgProcs;
        lock.unlock();
        for (ZNMSGEVENTPROC pfn : procs)
            pfn(event.first, event.second.data(), static_cast<int>(event.second.size()));
        lock.lock();
    }
}
