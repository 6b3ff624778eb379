// The floor of a pane's share of a notification: a window that only answers
// the quote hub's message, sent the same record.
#pragma once

#include "platform/win32.h"
#include "quotedata/StockMgr.h"

inline LRESULT CALLBACK AnswerQuoteProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ZUL_QUOTEDATA)
        return 1;
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// NULL when the window cannot be made.
inline HWND CreateAnswerWindow(LPCTSTR pszClassName)
{
    WNDCLASS wc {};
    wc.lpfnWndProc = AnswerQuoteProc;
    wc.lpszClassName = pszClassName;
    RegisterClass(&wc);
    return CreateWindowEx(0, pszClassName, "", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
}
