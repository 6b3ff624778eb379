// CStockMgr2: the trade side's stock manager, a hidden window that sends the
// notifications it receives (0x464, 0x46E, 0x478, 0x496) on to the trade
// views registered with it, in registration order, with the same wParam
// and lParam.
#pragma once

#include "platform/core/Types.h"

#include <vector>

class CStockMgr2 {
public:
    CStockMgr2() = default;
    ~CStockMgr2();
    CStockMgr2(const CStockMgr2&) = delete;
    CStockMgr2& operator=(const CStockMgr2&) = delete;

    // Creates the window on the calling thread, which then owns it.
    BOOL Init();
    void Fini();
    HWND GetSafeHwnd() const { return m_hWnd; }

    // No duplicates; destroyed windows are skipped, not removed.
    void AddNotifyWnd(HWND hWnd);
    void RemoveNotifyWnd(HWND hWnd);

private:
    static LRESULT CALLBACK WindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT FanOut(UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_hWnd = NULL;
    std::vector<HWND> m_notifyWnds;
};

// The one trade-side stock manager; never NULL.
CStockMgr2* StockMgr();
