/*
 * Has the toolkit button paint into a buffer already filled with the background colour, and skips
 * the separate erase, so the button appears in one step without flicker.
 */
#include "panes/option/strategy/StrategyPaneButton.h"

CStrategyPaneButton::CStrategyPaneButton() : m_clrBack(::GetSysColor(COLOR_BTNFACE)) {}

LRESULT CStrategyPaneButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ERASEBKGND)
        return 1;
    if (message != WM_PAINT)
        return CXTButton::WindowProc(message, wParam, lParam);
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    CXTPBufferDC buffer(dc.GetSafeHdc(), rc);
    buffer.FillSolidRect(rc, m_clrBack);
    return CXTButton::WindowProc(WM_PAINT, reinterpret_cast<WPARAM>(buffer.GetSafeHdc()), 0);
}
