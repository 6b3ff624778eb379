// The process-wide handle table. Internal. Handle values come from one
// counter and are never reused.
#pragma once

#include "platform/user/WindowRecord.h"

#include <memory>
#include <vector>

class QImage;

// NULL for a dead or unknown handle: a handle dies once its WM_NCDESTROY has been handled.
std::shared_ptr<CWindowRecord> ZulFindWindowRecord(HWND hwnd);
// As ZulFindWindowRecord, but a failure sets ERROR_INVALID_WINDOW_HANDLE.
std::shared_ptr<CWindowRecord> ZulCheckWindow(HWND hwnd);
std::shared_ptr<CWindowRecord> ZulNewWindowRecord(DWORD threadId);
void ZulRemoveWindowRecord(HWND hwnd);
// The desktop (parent of the top-level windows) and the parent of message-only windows.
CWindowRecord* ZulDesktopRecord();
CWindowRecord* ZulMessageRootRecord();
// The live windows of a thread, parents before children.
std::vector<HWND> ZulWindowsOfThread(DWORD threadId);

// Counts the changes that may give a window something to paint or show
// one that has: more to update, a frame or internal paint asked for, a
// window shown or linked into the tree. A thread that found nothing to
// paint searches again only once the count has moved.
void ZulNotePaintChange();
ULONGLONG ZulPaintChanges();

// A window of the thread with something to paint, parents before children; NULL when none.
HWND ZulNextWindowToPaint(DWORD threadId);
// Every window of the thread with something to paint, in the order ZulNextWindowToPaint
// would give them one after another.
std::vector<HWND> ZulWindowsToPaint(DWORD threadId);
// Whether a live, shown window of the thread still has something to paint.
bool ZulWaitsForPaint(HWND hwnd, DWORD threadId);
// The outermost ancestor of a waiting window that also waits for paint; the window itself
// when none does.
HWND ZulTopAncestorToPaint(HWND hwnd, DWORD threadId);
// A copy of the pixels of a window's client area, as the screen would show them.
QImage ZulWindowImage(HWND hwnd);
// The backing image of a top-level window, for its surface; NULL for others.
// The window's thread draws into it between opening and releasing a DC and
// calls CBackend::Present afterwards, on that thread: copy the pixels there.
QImage* ZulTopLevelImage(HWND hwnd);
// One pixel of a window's client area (CLR_INVALID outside it), for tests without Qt.
COLORREF ZulWindowPixel(HWND hwnd, int x, int y);
