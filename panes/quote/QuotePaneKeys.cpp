#include "panes/quote/QuotePaneWnd.h"

void CQuotePaneWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    UINT nCode = SB_ENDSCROLL;
    switch (nChar) {
    case VK_NEXT:
        nCode = SB_PAGEDOWN;
        break;
    case VK_PRIOR:
        nCode = SB_PAGEUP;
        break;
    case VK_DOWN:
        nCode = SB_LINEDOWN;
        break;
    case VK_UP:
        nCode = SB_LINEUP;
        break;
    default:
        CPaneWnd::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    m_bKeyScroll = 1;
    OnVScroll(nCode, 0, NULL);
}
