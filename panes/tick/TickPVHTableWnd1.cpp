/*
 * Shows rows in volume order: with m_bPriceOrder off, ApplyZoom sorts them; lines run unreversed.
 */
#include "panes/tick/TickPVHTableWnd1.h"

IMPLEMENT_DYNCREATE(CTickPVHTableWnd1, CTickPVHTableWnd)

CTickPVHTableWnd1::CTickPVHTableWnd1()
{
    m_bPriceOrder = FALSE;
}

void CTickPVHTableWnd1::DrawTable(CDC* pDC, CRect rcPaint)
{
    DrawGroups(pDC, rcPaint, FALSE);
}
