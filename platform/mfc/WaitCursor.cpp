#include "platform/mfc/WaitCursor.h"

#include "platform/user/Window.h"

#include <atomic>

namespace {
std::atomic<int> g_waitDepth{0};
std::atomic<HCURSOR> g_restoreCursor{nullptr};
}

int AfxWaitCursorDepth(int nDelta)
{
    int depth = g_waitDepth.load();
    if (nDelta > 0) {
        depth = ++g_waitDepth;
        if (depth == 1)
            g_restoreCursor = GetCursor();
    } else if (nDelta < 0 && depth > 0) {
        depth = --g_waitDepth;
    }
    if (depth > 0) {
        SetCursor(LoadCursor(nullptr, IDC_WAIT));
    } else if (nDelta < 0) {
        HCURSOR restore = g_restoreCursor.load();
        SetCursor(restore != nullptr ? restore : LoadCursor(nullptr, IDC_ARROW));
    }
    return depth;
}

CWaitCursor::CWaitCursor()
{
    AfxWaitCursorDepth(+1);
}

CWaitCursor::~CWaitCursor()
{
    AfxWaitCursorDepth(-1);
}

void CWaitCursor::Restore()
{
    AfxWaitCursorDepth(0);
}
