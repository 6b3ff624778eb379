#include "trade/quicktrade/SymbolAgent.h"

#include "trade/quicktrade/QuickTradeWnd.h"

IMPLEMENT_DYNCREATE(CSymbolAgent, CQuickTradeAgent)

CTradeBarSetting* CSymbolAgent::GetParam()
{
    return IsAttached() ? m_pOwner->GetParam() : NULL;
}

BOOL CSymbolAgent::ApplyParam(CTradeBarSetting* pSet)
{
    return IsAttached() ? m_pOwner->ApplyParam(pSet, TRUE) : FALSE;
}

BOOL CSymbolAgent::SetSymbol(const CString& strSymbol, int nDeal)
{
    return IsAttached() ? m_pOwner->SetSymbol(strSymbol, nDeal) : FALSE;
}

BOOL CSymbolAgent::ToggleOrderPanel()
{
    return IsAttached() ? m_pOwner->ToggleOrderPanel() : FALSE;
}
