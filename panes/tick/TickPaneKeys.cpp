#include "panes/tick/TickPaneWnd.h"

BOOL CTickPaneWnd::OnSubWndChar(UINT nChar)
{
    // The characters of the tab keys: space and back space are their own
    // key codes, keypad * is '*' (and 'j' is the key code of keypad *).
    if (nChar == '*')
        return StepTab(VK_MULTIPLY);
    return nChar != VK_MULTIPLY && StepTab(nChar);
}

void CTickPaneWnd::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!OnSubWndChar(nChar))
        CPaneWnd::OnChar(nChar, nRepCnt, nFlags);
}
