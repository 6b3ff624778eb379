/*
 * Keeps window handles in a pointer array, searched from the front, and relays a message to them
 * one after another.
 */
#include "servers/NotifyWndList.h"

#include <vector>

BOOL CNotifyWndList::Add(HWND hWnd)
{
    for (INT_PTR i = 0; i < m_arWnd.GetSize(); ++i) {
        if (m_arWnd[i] == hWnd)
            return FALSE;
    }
    m_arWnd.Add(hWnd);
    return TRUE;
}

void CNotifyWndList::Remove(HWND hWnd)
{
    for (INT_PTR i = 0; i < m_arWnd.GetSize(); ++i) {
        if (m_arWnd[i] == hWnd) {
            m_arWnd.RemoveAt(i);
            return;
        }
    }
}

void CNotifyWndList::Send(UINT nMsg, WPARAM wParam, LPARAM lParam) const
{
    // SendMessage runs the handlers at once, and one may call Add or Remove; the copy keeps the
    // loop from skipping windows.
    std::vector<HWND> windows;
    for (INT_PTR i = 0; i < m_arWnd.GetSize(); ++i)
        windows.push_back(static_cast<HWND>(m_arWnd[i]));
    for (HWND hWnd : windows) {
        if (hWnd != NULL && ::IsWindow(hWnd))
            ::SendMessage(hWnd, nMsg, wParam, lParam);
    }
}
