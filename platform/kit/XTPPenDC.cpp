/*
 * Selects a solid pen into a DC and puts the previous one back on destruction. A null m_hOldPen
 * means nothing was selected, and then Color does nothing.
 */
#include "platform/kit/XTPPenDC.h"

#include "platform/gdi/GdiObjects.h"

CXTPPenDC::CXTPPenDC(HDC hDC, COLORREF crColor)
    : m_hDC(hDC)
{
    if (m_hDC != nullptr && m_pen.CreatePen(PS_SOLID, 1, crColor))
        m_hOldPen = ::SelectObject(m_hDC, m_pen);
}

CXTPPenDC::CXTPPenDC(CDC* pDC, COLORREF crColor)
    : CXTPPenDC(pDC != nullptr ? pDC->GetSafeHdc() : nullptr, crColor)
{
}

CXTPPenDC::~CXTPPenDC()
{
    // This runs before the member m_pen is destroyed, so the pen is already out of the DC when it
    // is deleted.
    if (m_hDC != nullptr && m_hOldPen != nullptr)
        ::SelectObject(m_hDC, m_hOldPen);
}

void CXTPPenDC::Color(COLORREF crColor)
{
    if (m_hDC == nullptr || m_hOldPen == nullptr)
        return;
    ::SelectObject(m_hDC, m_hOldPen);
    // GDI doesn't delete a pen that is still selected, hence the old pen goes back first.
    m_pen.DeleteObject();
    m_pen.CreatePen(PS_SOLID, 1, crColor);
    ::SelectObject(m_hDC, m_pen);
}

COLORREF CXTPPenDC::GetColor() const
{
    LOGPEN logPen = {};
    if (m_pen.GetSafeHandle() == nullptr || ::GetObject(m_pen.GetSafeHandle(), sizeof(logPen), &logPen) == 0)
        return 0;
    return logPen.lopnColor;
}
