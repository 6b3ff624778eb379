/*
 * A first wait that does not succeed is logged and followed by an unlimited one; a null handle
 * returns at once, so a repeated call does nothing.
 */
#include "base/JoinThread.h"

#include "outside/MULog/MULog.h"
#include "platform/win32.h"

void JoinThread(HANDLE& hThread, DWORD dwLateMs, LPCTSTR lpszLate)
{
    if (hThread == NULL)
        return;
    if (::WaitForSingleObject(hThread, dwLateMs) != WAIT_OBJECT_0) {
        CMULog log;
        log(MULOG_LEVEL_ERROR).Write(lpszLate, dwLateMs);
        ::WaitForSingleObject(hThread, INFINITE);
    }
    ::CloseHandle(hThread);
    hThread = NULL;
}
