#include "platform/kit/XTPPropExchangeEnumerator.h"

#include "platform/kit/XTPPropExchange.h"

CXTPPropExchangeEnumerator::CXTPPropExchangeEnumerator(CXTPPropExchange* pContainer, LPCTSTR lpszSection)
    : m_pContainer(pContainer)
    , m_strSection(lpszSection != nullptr ? lpszSection : "")
{
}

CXTPPropExchangeEnumerator::~CXTPPropExchangeEnumerator() = default;

POSITION CXTPPropExchangeEnumerator::GetPosition(DWORD dwCount)
{
    if (m_pContainer == nullptr)
        return nullptr;
    if (m_pContainer->IsLoading())
        return m_pContainer->GetFirstSectionPosition(m_strSection);
    // While writing the cursor is the count still to append.
    return reinterpret_cast<POSITION>(static_cast<UINT_PTR>(dwCount));
}

CXTPPropExchange* CXTPPropExchangeEnumerator::GetNext(POSITION& pos)
{
    if (m_pContainer == nullptr || pos == nullptr)
        return nullptr;
    if (m_pContainer->IsLoading())
        return m_pContainer->GetNextSection(m_strSection, pos);
    UINT_PTR nLeft = reinterpret_cast<UINT_PTR>(pos) - 1;
    pos = reinterpret_cast<POSITION>(nLeft);
    return m_pContainer->AppendSection(m_strSection);
}
