// Where the server's records go: 0x464 to the window that ZNSInit named, with
// the record kept in the table until ZNGetNotify fetches it.
#pragma once

#include "outside/ZNProxy/ZNNotifyTable.h"
#include "outside/ZNProxy/ZNServerClock.h"

#include <atomic>
#include <vector>

class CZNNotifier {
public:
    struct CPost {
        HWND m_hWnd;
        int m_nKind;
        LPARAM m_hNotify;
    };

    explicit CZNNotifier(const CZNServerClock& clock) : m_clock(clock) {}

    // nullptr drops the records not fetched yet.
    void SetWindow(HWND hWnd);
    BOOL HasWindow() const { return m_hWnd != nullptr; }

    // A record that never merges.
    void Post(int nKind, const void* pRecord, int nLength);
    // A symbol update, merged into the symbol's record of the kind while
    // that one waits to be fetched.
    void PostSymbol(int nKind, const ZNSymbolNotify& update);

    // While deferring, posts wait in a list, so that the server's thread
    // sends them once it has let go of its lock: a woken window would
    // otherwise block at once on that lock for the ticks it fetches.
    void SetDeferring(BOOL bDefer) { m_bDefer = bDefer; }
    void TakeDeferred(std::vector<CPost>& posts) { posts.swap(m_deferred); }
    // Without the server's lock.
    void SendDeferred(std::vector<CPost>& posts);

    // The table's own lock, not the server's: windows fetch while the feed runs.
    BOOL Fetch(LPARAM hNotify, void* pRecord, int* pnKind) { return m_table.Fetch(hNotify, pRecord, pnKind); }
    int GetPendingCount() { return m_table.GetCount(); }
    void Expire(LONGLONG nNow) { m_table.Expire(nNow); }

    // What went out since the server started: records, their bytes and the
    // market time of the last one in seconds (0 before any).
    int GetFrameCount() const { return m_nFrames; }
    int GetFrameBytes() const { return m_nBytes; }
    LONGLONG GetLastFrameTime() const { return m_tLastFrame; }
    void ResetFrameCounts();

private:
    void Send(int nKind, LPARAM hNotify);
    void CountFrame(int nLength, LONGLONG nNow);

    const CZNServerClock& m_clock;
    HWND m_hWnd = nullptr;
    BOOL m_bDefer = FALSE;
    std::vector<CPost> m_deferred;
    CZNNotifyTable m_table;
    std::atomic<int> m_nFrames {0};
    std::atomic<int> m_nBytes {0};
    std::atomic<LONGLONG> m_tLastFrame {0};
};
