// A registered message to the one top-level window that answers for it: the
// window whose handler gives the message number back when asked with wParam 0.
#pragma once

#include "platform/afx.h"

class CProcessMsg {
public:
    explicit CProcessMsg(UINT nMsg);

    BOOL IsValid() const { return m_hTarget != NULL; }
    // 0 without a target.
    LRESULT Send(WPARAM wParam, LPARAM lParam) const;

private:
    static BOOL CALLBACK FindProc(HWND hWnd, LPARAM lParam);

    UINT m_nMsg;
    HWND m_hTarget = NULL;
};
