// Watches a folder and every folder below it on a worker thread of its own
// and tells a sink, on that thread, each time a file or folder is created,
// deleted or renamed anywhere in the tree.
#pragma once

#include "platform/afx.h"

#include <atomic>

class CFolderTreeSink {
public:
    virtual ~CFolderTreeSink() = default;
    // Called on the worker thread: only what is safe to change from there.
    virtual void OnFolderTreeChanged() = 0;
};

class CFolderTreeWatcher {
public:
    CFolderTreeWatcher();
    virtual ~CFolderTreeWatcher();
    CFolderTreeWatcher(const CFolderTreeWatcher&) = delete;
    CFolderTreeWatcher& operator=(const CFolderTreeWatcher&) = delete;

    // Stops the worker; nothing is watched until the next Start.
    void SetFolder(LPCTSTR lpszFolder);
    // Taken at the next change.
    void SetSink(CFolderTreeSink* pSink) { m_pSink = pSink; }
    // FALSE for no folder or no thread; a running watcher starts again.
    BOOL Start();
    // Waits for the worker to end, so nothing it uses goes before it.
    void Stop();
    BOOL IsRunning() const { return m_hThread != NULL; }

private:
    static DWORD WINAPI ThreadProc(LPVOID lpParam);

    CString m_strFolder;
    std::atomic<CFolderTreeSink*> m_pSink {NULL};
    HANDLE m_hThread = NULL;
    HANDLE m_hStopEvent;
};
