#include "panes/option/strategy/ViewStrategyDeal.h"

IMPLEMENT_DYNCREATE(CViewStrategyDeal, CViewBase)

void CViewStrategyDeal::LoadLegs(const CPtrArray* pLegs, BOOL bClear, BOOL bFlag)
{
    if (bClear)
        m_legs.clear();
    m_bLoadFlag = bFlag;
    if (pLegs == nullptr)
        return;
    for (INT_PTR i = 0; i < pLegs->GetSize(); ++i)
        if (const auto* pLeg = static_cast<const COrder*>(pLegs->GetAt(i)))
            m_legs.push_back(*pLeg);
}
