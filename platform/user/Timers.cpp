#include "platform/user/Timers.h"

#include "platform/kernel/Error.h"
#include "platform/kernel/Thread.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/WindowTable.h"

UINT_PTR SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc)
{
    if (hWnd != NULL) {
        std::shared_ptr<CWindowRecord> record = ZulCheckWindow(hWnd);
        if (!record)
            return 0;
        // Only the window's own thread may time it.
        if (record->ThreadId() != GetCurrentThreadId()) {
            SetLastError(ERROR_ACCESS_DENIED);
            return 0;
        }
    }
    return ZulCurrentQueue()->SetTimer(hWnd, nIDEvent, uElapse, lpTimerFunc);
}

BOOL KillTimer(HWND hWnd, UINT_PTR uIDEvent)
{
    if (ZulCurrentQueue()->KillTimer(hWnd, uIDEvent))
        return TRUE;
    SetLastError(hWnd != NULL && !IsWindow(hWnd) ? ERROR_INVALID_WINDOW_HANDLE : ERROR_INVALID_PARAMETER);
    return FALSE;
}
