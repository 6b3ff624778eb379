/*
 * Paints through the inherited Draw, passing the window's current enabled state.
 */
#include "panes/tick/RUVColumnButton.h"

void RUVColumnButton::DrawButton(CDC* pDC, const CRect& rc)
{
    Draw(pDC, rc, IsWindowEnabled(), FALSE);
}
