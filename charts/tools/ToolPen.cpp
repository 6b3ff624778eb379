#include "charts/tools/ToolPen.h"

#include <algorithm>

CToolPen::CToolPen(CDC* pDC, const CToolLineStyle& style) : m_pDC(pDC)
{
    LOGBRUSH brush = {BS_SOLID, static_cast<COLORREF>(style.crLine), 0};
    const DWORD nStyle = static_cast<DWORD>(style.nPenStyle) | PS_GEOMETRIC | PS_ENDCAP_SQUARE;
    if (m_pen.Attach(::ExtCreatePen(nStyle, static_cast<DWORD>(std::max(1, style.nWidth)), &brush, 0, NULL)))
        m_pOld = m_pDC->SelectObject(&m_pen);
}

CToolPen::~CToolPen()
{
    if (m_pOld != NULL)
        m_pDC->SelectObject(m_pOld);
}
