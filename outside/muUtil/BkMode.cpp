#include "outside/muUtil/BkMode.h"

#include "platform/mfc/DC.h"

CBkMode::CBkMode(CDC* pDC, int nMode)
    : m_pDC(pDC)
    , m_nOld(pDC != nullptr ? pDC->SetBkMode(nMode) : 0)
{
}

CBkMode::~CBkMode()
{
    if (m_pDC != nullptr)
        m_pDC->SetBkMode(m_nOld);
}
