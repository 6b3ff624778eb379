#include "outside/muUtil/ColorBk.h"

#include "platform/mfc/DC.h"

CColorBk::CColorBk(CDC* pDC, COLORREF crColor)
    : m_pDC(pDC)
    , m_crOld(pDC != nullptr ? pDC->SetBkColor(crColor) : 0)
{
}

CColorBk::~CColorBk()
{
    if (m_pDC != nullptr)
        m_pDC->SetBkColor(m_crOld);
}
