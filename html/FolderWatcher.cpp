/*
 * A worker waits on a stop event, a refresh event and three notifications, one per kind of change,
 * and posts the matching code to the window. Refresh makes it drop the notifications and arm them
 * again on the folder then set, so SetFolder on a running watcher needs a Refresh after it. The
 * folder string has a lock because the caller may replace it while the worker copies it.
 */
#include "html/FolderWatcher.h"

#include "platform/kernel/ChangeNotification.h"
#include "platform/win32.h"

namespace {
// Runs parallel to kChanges: a signal from the notification armed with kFilters[i] is posted as
// kChanges[i], so both arrays keep one order.
const DWORD kFilters[3] = {FILE_NOTIFY_CHANGE_LAST_WRITE | FILE_NOTIFY_CHANGE_SIZE, FILE_NOTIFY_CHANGE_FILE_NAME,
    FILE_NOTIFY_CHANGE_DIR_NAME};
const WPARAM kChanges[3] = {FOLDERCHANGE_WRITE, FOLDERCHANGE_FILENAME, FOLDERCHANGE_DIRNAME};

void CloseNotifications(HANDLE (&notes)[3])
{
    for (HANDLE& hNote : notes) {
        if (hNote != INVALID_HANDLE_VALUE)
            FindCloseChangeNotification(hNote);
        hNote = INVALID_HANDLE_VALUE;
    }
}
} // namespace

CFolderWatcher::CFolderWatcher()
    : m_hWnd(NULL), m_hThread(NULL), m_hStopEvent(CreateEvent(NULL, FALSE, FALSE, NULL)),
      m_hRefreshEvent(CreateEvent(NULL, FALSE, FALSE, NULL)), m_bRunning(FALSE)
{
}

CFolderWatcher::~CFolderWatcher()
{
    if (m_bRunning)
        Stop();
    if (m_hStopEvent != NULL)
        CloseHandle(m_hStopEvent);
    if (m_hRefreshEvent != NULL)
        CloseHandle(m_hRefreshEvent);
}

void CFolderWatcher::SetFolder(CString strFolder)
{
    std::lock_guard<std::mutex> guard(m_folderLock);
    m_strFolder = strFolder;
}

CString CFolderWatcher::GetFolder()
{
    std::lock_guard<std::mutex> guard(m_folderLock);
    return m_strFolder;
}

BOOL CFolderWatcher::Start()
{
    if (m_bRunning)
        return TRUE;
    m_hThread = CreateThread(NULL, 0, ThreadProc, this, 0, NULL);
    m_bRunning = m_hThread != NULL;
    return m_bRunning;
}

void CFolderWatcher::Refresh()
{
    if (m_bRunning && m_hRefreshEvent != NULL)
        SetEvent(m_hRefreshEvent);
}

void CFolderWatcher::Stop()
{
    if (!m_bRunning || m_hStopEvent == NULL)
        return;
    SetEvent(m_hStopEvent);
    WaitForSingleObject(m_hThread, INFINITE);
    CloseHandle(m_hThread);
    m_hThread = NULL;
    m_bRunning = FALSE;
}

DWORD WINAPI CFolderWatcher::ThreadProc(LPVOID lpParam)
{
    static_cast<CFolderWatcher*>(lpParam)->Run();
    return 0;
}

// A folder that cannot be watched is tried again after the next refresh.
void CFolderWatcher::Run()
{
    HANDLE notes[3] = {INVALID_HANDLE_VALUE, INVALID_HANDLE_VALUE, INVALID_HANDLE_VALUE};
    for (;;) {
        if (notes[0] == INVALID_HANDLE_VALUE) {
            const CString strFolder = GetFolder();
            bool bArmed = true;
            for (int i = 0; i < 3; ++i) {
                notes[i] = FindFirstChangeNotification(strFolder, FALSE, kFilters[i]);
                bArmed = bArmed && notes[i] != INVALID_HANDLE_VALUE;
            }
            // All three or none, so that notes[0] alone tells whether the folder is watched.
            if (!bArmed)
                CloseNotifications(notes);
        }
        HANDLE handles[5] = {m_hStopEvent, m_hRefreshEvent};
        DWORD nCount = 2;
        // With no folder watched only the two events are waited on, since an invalid handle would
        // make the wait fail.
        if (notes[0] != INVALID_HANDLE_VALUE) {
            for (HANDLE hNote : notes)
                handles[nCount++] = hNote;
        }
        const DWORD dwWait = WaitForMultipleObjects(nCount, handles, FALSE, INFINITE);
        if (dwWait == WAIT_OBJECT_0)
            break;
        // Handles 2 to 4 become notes 0 to 2: a result of 3 gives 1, a file name change. A failed
        // wait gives a number far above 2, so it arms afresh like a refresh.
        const DWORD nNote = dwWait - WAIT_OBJECT_0 - 2;
        if (dwWait == WAIT_OBJECT_0 + 1 || nNote >= 3) {
            CloseNotifications(notes);
            continue;
        }
        if (m_hWnd != NULL)
            ::PostMessage(m_hWnd, WM_ZUL_FOLDERCHANGED, kChanges[nNote], 0);
        FindNextChangeNotification(notes[nNote]);
    }
    CloseNotifications(notes);
}

BOOL IsExistingFolder(CString strPath)
{
    // INVALID_FILE_ATTRIBUTES has every bit set, so without the first test a missing path would
    // pass as a folder.
    const DWORD dwAttributes = ::GetFileAttributes(strPath);
    return dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}
