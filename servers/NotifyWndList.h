// The windows a manager relays one of its messages to: in registration
// order, without duplicates.
#pragma once

#include "platform/mfc.h"

class CNotifyWndList {
public:
    // FALSE when the window is already in the list.
    BOOL Add(HWND hWnd);
    void Remove(HWND hWnd);
    // Sends to every window that still exists; a window may register or
    // unregister while it handles the message.
    void Send(UINT nMsg, WPARAM wParam, LPARAM lParam) const;
    INT_PTR GetSize() const { return m_arWnd.GetSize(); }

private:
    CPtrArray m_arWnd;
};
