// A schedule group: a daily window in which its TA entries are fetched, on
// or off as the user chose. The user's window and choice, and the time each
// entry last completed, are kept in the registry.
#pragma once

#include "platform/core/PtrArray.h"
#include "platform/core/Time.h"
#include "tools/HistSymbolType.h"
#include "tools/HistTA.h"

#include <atomic>
#include <memory>

class CHistDownloadJob;
class CHistExeQueue;
class CWnd;

class CHistSchGroup : public CHistNode {
public:
    enum { StateRunning = 0, StatePending = 1, StateDoneToday = 2, StateDisabled = 3, StateQueued = 4 };

    CHistSchGroup(int nID, CHistSymbolType* pType);
    ~CHistSchGroup() override;

    // Its entries, not child nodes.
    void Clear() override { ClearEntries(); }
    void ClearEntries();
    void AddEntry(CHistTA* pEntry) { m_entries.Add(pEntry); }
    INT_PTR GetEntryCount() const { return m_entries.GetSize(); }
    CHistTA* GetEntry(INT_PTR i) const { return static_cast<CHistTA*>(m_entries[i]); }
    CHistExch* GetExch() const { return m_pType != NULL ? m_pType->GetExch() : NULL; }

    // "hh:mm-hh:mm": the next window of it whose day is a trading day and
    // whose end has not passed. FALSE, the outputs untouched, for any other text.
    BOOL ParseTime(LPCTSTR lpszTime, time_t* pStart, int* pDuration) const;
    // The next trading day's window, at least one day after the present one.
    void NextDutyUpdate();
    int GetState() const;
    // The latest completion among its entries; -1 when one never completed
    // or there are none.
    time_t GetLastDuty() const;
    time_t GetNextDuty() const { return m_tNextDutyStart; }
    BOOL SaveSchTime(time_t tStart, int nDuration);
    BOOL SavePolicy(int nPolicy);

    // "exchange,type,group" of its registry entries.
    CString RegistryEntry() const;

    // The scheduler's five-second look at the window (bRun), or its stop
    // (every download cancelled): a window that has come queues the group
    // on pQueue, one that has passed moves on and cancels a scheduled
    // download; the user's own download runs on. pOwner is told of the
    // downloads; without it nothing is queued.
    void Tick(BOOL bRun, CHistExeQueue* pQueue, CWnd* pOwner);
    // FALSE, starting nothing, without a symbol type and exchange. A
    // finished job still attached goes first.
    BOOL StartUpdate(CWnd* pOwner, BOOL bManual);
    void UpdateCancel();
    BOOL HasJob() const;
    BOOL IsQueued() const;
    BOOL IsManualRunning() const;
    // The owner's handling of a download's end: a scheduled group leaves
    // its queue and moves to its next window; the job goes.
    void EndJob();

    // Set under HistJobLock.
    CHistExeQueue* m_pQueue = NULL;
    std::atomic<int> m_nProgressTotal { 0 };
    std::atomic<int> m_nProgressDone { 0 };

    int m_nDefault = 0;
    time_t m_tNextDutyStart = -1;
    int m_nDuration = 0;
    time_t m_tDefaultStart = 0;
    int m_nDefaultDuration = 0;
    CHistSymbolType* m_pType;
    int m_nPolicy = 0;
    // The schedule dialog's list row that shows it; -1 before it is listed.
    int m_nRow = -1;

private:
    // Owned CHistTA entries, in configuration order.
    CPtrArray m_entries;
    std::unique_ptr<CHistDownloadJob> m_pJob;
};
