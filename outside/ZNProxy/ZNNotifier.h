// Where the server's records go: 0x464 to the window that ZNSInit named, with
// the record kept in the table until ZNGetNotify fetches it.
#pragma once

#include "outside/ZNProxy/ZNNotifyTable.h"
#include "outside/ZNProxy/ZNServerClock.h"

class CZNNotifier {
public:
    explicit CZNNotifier(const CZNServerClock& clock) : m_clock(clock) {}

    // nullptr drops the records not fetched yet.
    void SetWindow(HWND hWnd);
    BOOL HasWindow() const { return m_hWnd != nullptr; }

    // A record that never merges.
    void Post(int nKind, const void* pRecord, int nLength);
    // A symbol update, merged into the symbol's record of the kind while
    // that one waits to be fetched.
    void PostSymbol(int nKind, const ZNSymbolNotify& update);

    // The table's own lock, not the server's: windows fetch while the feed runs.
    BOOL Fetch(LPARAM hNotify, void* pRecord, int* pnKind) { return m_table.Fetch(hNotify, pRecord, pnKind); }
    int GetPendingCount() { return m_table.GetCount(); }
    void Expire(LONGLONG nNow) { m_table.Expire(nNow); }

private:
    const CZNServerClock& m_clock;
    HWND m_hWnd = nullptr;
    CZNNotifyTable m_table;
};
