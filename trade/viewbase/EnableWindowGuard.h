// For the length of a scope a window's enabled state is the other one (an
// enabled query button is disabled while its query runs); it comes back
// when the scope ends.
#pragma once

#include "platform/mfc.h"

class CEnableWindowGuard {
public:
    // A NULL window is left alone.
    explicit CEnableWindowGuard(CWnd* pWnd);
    ~CEnableWindowGuard();
    CEnableWindowGuard(const CEnableWindowGuard&) = delete;
    CEnableWindowGuard& operator=(const CEnableWindowGuard&) = delete;

private:
    CWnd* m_pWnd;
    BOOL m_bWasEnabled;
};
