#include "platform/user/DeferWindowPos.h"

#include <memory>
#include <vector>

namespace {

struct CDeferredMoves {
    std::vector<WINDOWPOS> moves;
};

CDeferredMoves* MovesOf(HDWP hdwp)
{
    return reinterpret_cast<CDeferredMoves*>(hdwp);
}

} // namespace

HDWP BeginDeferWindowPos(int nNumWindows)
{
    if (nNumWindows < 0)
        return nullptr;
    auto batch = std::make_unique<CDeferredMoves>();
    batch->moves.reserve(static_cast<size_t>(nNumWindows));
    return reinterpret_cast<HDWP>(batch.release());
}

HDWP DeferWindowPos(HDWP hWinPosInfo, HWND hWnd, HWND hWndInsertAfter, int x, int y, int cx, int cy, UINT uFlags)
{
    CDeferredMoves* batch = MovesOf(hWinPosInfo);
    if (batch == nullptr)
        return nullptr;
    if (!IsWindow(hWnd)) {
        delete batch;
        return nullptr;
    }
    batch->moves.push_back(WINDOWPOS{hWnd, hWndInsertAfter, x, y, cx, cy, uFlags});
    return hWinPosInfo;
}

BOOL EndDeferWindowPos(HDWP hWinPosInfo)
{
    std::unique_ptr<CDeferredMoves> batch(MovesOf(hWinPosInfo));
    if (batch == nullptr)
        return FALSE;
    BOOL ok = TRUE;
    for (const WINDOWPOS& pos : batch->moves)
        if (!SetWindowPos(pos.hwnd, pos.hwndInsertAfter, pos.x, pos.y, pos.cx, pos.cy, pos.flags))
            ok = FALSE;
    return ok;
}
