#include "outside/muUtil/ColorText.h"

#include "platform/mfc/DC.h"

CColorText::CColorText(CDC* pDC, COLORREF crColor)
    : m_pDC(pDC)
    , m_crOld(pDC != nullptr ? pDC->SetTextColor(crColor) : 0)
{
}

CColorText::~CColorText()
{
    if (m_pDC != nullptr)
        m_pDC->SetTextColor(m_crOld);
}
