// Watches one folder (not the folders below it) on a worker thread of its
// own and posts 0x5A5 to a window: wParam 24 when a file is written or
// changes size, 1 when a file name changes, 2 when a subfolder name changes.
#pragma once

#include "platform/afx.h"

#include <mutex>

#define WM_ZUL_FOLDERCHANGED 0x5A5
#define FOLDERCHANGE_WRITE 24
#define FOLDERCHANGE_FILENAME 1
#define FOLDERCHANGE_DIRNAME 2

class CFolderWatcher {
public:
    CFolderWatcher();
    virtual ~CFolderWatcher();
    CFolderWatcher(const CFolderWatcher&) = delete;
    CFolderWatcher& operator=(const CFolderWatcher&) = delete;

    void SetWindow(HWND hWnd) { m_hWnd = hWnd; }
    // Read when the worker arms its notifications: at its start and after
    // Refresh.
    void SetFolder(CString strFolder);
    BOOL Start();
    void Refresh();
    // Waits for the worker to end, so nothing it uses goes before it.
    void Stop();
    BOOL IsRunning() const { return m_bRunning; }

private:
    static DWORD WINAPI ThreadProc(LPVOID lpParam);
    void Run();
    CString GetFolder();

    HWND m_hWnd;
    CString m_strFolder;
    HANDLE m_hThread;
    HANDLE m_hStopEvent;
    HANDLE m_hRefreshEvent;
    BOOL m_bRunning;
    std::mutex m_folderLock;
};

BOOL IsExistingFolder(CString strPath);
