#include "platform/kit/XTPPropExchangeSection.h"

#include "platform/kit/XTPPropExchange.h"

CXTPPropExchangeSection::CXTPPropExchangeSection(CXTPPropExchange* pSection)
    : m_pSection(pSection)
{
}

CXTPPropExchangeSection::CXTPPropExchangeSection(CXTPPropExchange* pPX, LPCTSTR lpszSection)
    : m_pSection(pPX != nullptr ? pPX->GetSection(lpszSection) : nullptr)
{
}

CXTPPropExchangeSection::~CXTPPropExchangeSection()
{
    delete m_pSection;
}
