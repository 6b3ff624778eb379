#include "panes/option/strategy/StrategyPenDC.h"

void CStrategyPenDC::SetPen(COLORREF crColor, int nWidth, int nStyle)
{
    if (m_hDC == nullptr || m_hOldPen == nullptr)
        return;
    // The earlier pen goes back in before this one is deleted.
    ::SelectObject(m_hDC, m_hOldPen);
    m_pen.DeleteObject();
    m_pen.CreatePen(nStyle, nWidth, crColor);
    ::SelectObject(m_hDC, m_pen);
}
