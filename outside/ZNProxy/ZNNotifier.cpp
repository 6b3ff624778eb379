/*
 * Counts each record that comes while a window is set, stores it in the table and posts its handle
 * to that window, at once or through the deferred list. A symbol update that joins a pending
 * record is counted too but needs no new message. When a post fails, its record is taken back out
 * of the table, so no entry waits for a message that was never queued.
 */
#include "outside/ZNProxy/ZNNotifier.h"

#include "platform/user/PatientPost.h"

namespace {

// How late a record may reach the window: a main thread woken for every
// record of a busy feed spends more on waking than on some records.
constexpr DWORD kRecordPatienceMs = 1;

BOOL PostRecord(HWND hWnd, int nKind, LPARAM hNotify)
{
    return ZulPostMessageWithin(hWnd, ZN_WM_NOTIFY, static_cast<WPARAM>(nKind), hNotify, kRecordPatienceMs);
}

} // namespace

void CZNNotifier::SetWindow(HWND hWnd)
{
    m_hWnd = hWnd;
    if (hWnd == nullptr)
        m_table.RemoveAll();
}

void CZNNotifier::Post(int nKind, const void* pRecord, int nLength)
{
    if (m_hWnd == nullptr)
        return;
    const LONGLONG nNow = m_clock.Now();
    CountFrame(nLength, nNow);
    Send(nKind, m_table.Add(nKind, pRecord, nLength, nNow));
}

void CZNNotifier::PostSymbol(int nKind, const ZNSymbolNotify& update)
{
    if (m_hWnd == nullptr)
        return;
    LPARAM handle = 0;
    const LONGLONG nNow = m_clock.Now();
    CountFrame(static_cast<int>(sizeof update), nNow);
    if (m_table.Merge(nKind, update, nNow, &handle))
        Send(nKind, handle);
}

void CZNNotifier::CountFrame(int nLength, LONGLONG nNow)
{
    ++m_nFrames;
    m_nBytes += nLength;
    // A clock at 0 or below leaves the last time as it was. Milliseconds become whole seconds, so
    // 1999 gives 1.
    if (nNow > 0)
        m_tLastFrame = nNow / 1000;
}

void CZNNotifier::ResetFrameCounts()
{
    m_nFrames = 0;
    m_nBytes = 0;
    m_tLastFrame = 0;
}

void CZNNotifier::Send(int nKind, LPARAM hNotify)
{
    if (m_bDefer)
        m_deferred.push_back({m_hWnd, nKind, hNotify});
    else if (!PostRecord(m_hWnd, nKind, hNotify))
        m_table.Drop(hNotify);
}

void CZNNotifier::SendDeferred(std::vector<CPost>& posts)
{
    for (const CPost& post : posts) {
        // The window is the one stored with the post, not the present m_hWnd, which SetWindow may
        // have changed since.
        if (!PostRecord(post.m_hWnd, post.m_nKind, post.m_hNotify))
            m_table.Drop(post.m_hNotify);
    }
    posts.clear();
}
