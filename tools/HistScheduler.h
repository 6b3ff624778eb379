// The history-data schedule: exchanges, their symbol types, the schedule
// groups of each and their TA entries, read from the configuration's
// HistData section and the user's choices in the registry.
#pragma once

#include "platform/kernel/Event.h"
#include "tools/HistExeQueue.h"
#include "tools/HistSchGroup.h"

#include <thread>

class CXmlDoc;
class CWnd;

class CHistScheduler {
public:
    CHistScheduler() : m_root(-1, -1, NULL) {}
    // Stops a thread still running.
    ~CHistScheduler();
    CHistScheduler(const CHistScheduler&) = delete;
    CHistScheduler& operator=(const CHistScheduler&) = delete;

    // The window told of every download's progress and end.
    void SetOwner(CWnd* pOwner)
    {
        m_pOwner = pOwner;
        m_queue.SetOwner(pOwner);
    }
    CWnd* GetOwner() const { return m_pOwner; }
    // Every five seconds the groups look at their windows. StopThread cancels
    // every download first, then ends the thread and joins it.
    BOOL StartThread();
    void StopThread();
    BOOL IsThreadRunning() const { return m_thread.joinable(); }
    // Every group of an exchange open today (bRun), or every group (stop).
    void Tick(BOOL bRun);
    CHistExeQueue& GetQueue() { return m_queue; }
    // Whether the group is one of the present tree's.
    BOOL HoldsGroup(const CHistSchGroup* pGroup) const;

    // Builds the tree again. A configuration that cannot be read leaves the
    // tree as it was and still answers TRUE, so the schedule keeps running.
    BOOL Load();
    void LoadFrom(const CXmlDoc& doc);

    CHistNode& GetRoot() { return m_root; }
    CHistExch* FindExch(int nExch) const { return static_cast<CHistExch*>(m_root.FindChild(nExch)); }
    CHistSchGroup* FindGroup(int nExch, int nType, int nGroup) const;

private:
    void ThreadProc();

    CHistNode m_root;
    CHistExeQueue m_queue;
    CWnd* m_pOwner = NULL;
    CEvent m_evTerm;
    std::thread m_thread;
};
