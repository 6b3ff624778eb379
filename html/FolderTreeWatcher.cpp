/*
 * Runs one worker per Start, which blocks on a stop event and a tree-wide change notification and
 * calls the sink at each signal. Start and SetFolder end the old worker first, so m_strFolder does
 * not change while one reads it. Stop waits for the thread, so calling it from OnFolderTreeChanged
 * would make the worker wait for itself.
 */
#include "html/FolderTreeWatcher.h"

#include "platform/kernel/ChangeNotification.h"
#include "platform/kernel/Thread.h"
#include "platform/win32.h"

CFolderTreeWatcher::CFolderTreeWatcher() : m_hStopEvent(CreateEvent(NULL, FALSE, FALSE, NULL)) {}

CFolderTreeWatcher::~CFolderTreeWatcher()
{
    Stop();
    if (m_hStopEvent != NULL)
        CloseHandle(m_hStopEvent);
}

void CFolderTreeWatcher::SetFolder(LPCTSTR lpszFolder)
{
    Stop();
    m_strFolder = lpszFolder != NULL ? lpszFolder : "";
}

BOOL CFolderTreeWatcher::Start()
{
    if (m_strFolder.IsEmpty() || m_hStopEvent == NULL)
        return FALSE;
    Stop();
    m_hThread = CreateThread(NULL, 0, ThreadProc, this, CREATE_SUSPENDED, NULL);
    if (m_hThread == NULL)
        return FALSE;
    // A worker that could not watch its folder ends without taking Stop's signal; cleared while
    // the new thread is still suspended, that signal cannot end it at once.
    ResetEvent(m_hStopEvent);
    ResumeThread(m_hThread);
    return TRUE;
}

// The worker waits on nothing but the stop event and the notification, so it
// ends at once when told; it is not cut off.
void CFolderTreeWatcher::Stop()
{
    if (m_hThread == NULL)
        return;
    SetEvent(m_hStopEvent);
    WaitForSingleObject(m_hThread, INFINITE);
    CloseHandle(m_hThread);
    m_hThread = NULL;
}

DWORD WINAPI CFolderTreeWatcher::ThreadProc(LPVOID lpParam)
{
    auto* pThis = static_cast<CFolderTreeWatcher*>(lpParam);
    HANDLE hNote = FindFirstChangeNotification(pThis->m_strFolder, TRUE,
        FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME);
    if (hNote == INVALID_HANDLE_VALUE)
        return 0;
    HANDLE handles[2] = {pThis->m_hStopEvent, hNote};
    // Index 0, the stop event, wins when both are signalled; a failed wait ends the loop too.
    while (WaitForMultipleObjects(2, handles, FALSE, INFINITE) == WAIT_OBJECT_0 + 1) {
        if (CFolderTreeSink* pSink = pThis->m_pSink) {
            try {
                pSink->OnFolderTreeChanged();
            } catch (...) {
            }
        }
        FindNextChangeNotification(hNote);
    }
    FindCloseChangeNotification(hNote);
    return 0;
}
