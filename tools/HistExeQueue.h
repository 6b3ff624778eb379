// The queue of schedule groups whose window has come: the oldest runs its
// download, one at a time; a group stays queued while its download runs.
#pragma once

#include "platform/afx.h"

#include <list>
#include <mutex>

class CHistSchGroup;
class CWnd;

// Guards every group's job, its place in a queue and the queues' lists;
// taken by the scheduler thread's ticks and the main thread alike, never by
// a download's own thread.
std::recursive_mutex& HistJobLock();

class CHistExeQueue {
public:
    CHistExeQueue() = default;
    CHistExeQueue(const CHistExeQueue&) = delete;
    CHistExeQueue& operator=(const CHistExeQueue&) = delete;
    ~CHistExeQueue() { Clear(); }

    // New groups enter at the head; each call starts the oldest when it is idle.
    BOOL Add(CHistSchGroup* pGroup);
    // FALSE for a group not queued here.
    BOOL Del(CHistSchGroup* pGroup);
    BOOL Exe();
    // Forgets every group (the tree is read again).
    void Clear();
    int GetCount() const;
    CHistSchGroup* GetOldest() const;
    // The window the downloads it starts report to.
    void SetOwner(CWnd* pOwner) { m_pOwner = pOwner; }

private:
    std::list<CHistSchGroup*> m_groups;
    CWnd* m_pOwner = NULL;
};
