/*
 * Passes each request of a child window on to the owning quick-trade window, and answers NULL or
 * FALSE without touching m_pOwner while the agent is not attached.
 */
#include "trade/quicktrade/SymbolAgent.h"

#include "trade/quicktrade/QuickTradeWnd.h"

IMPLEMENT_DYNCREATE(CSymbolAgent, CQuickTradeAgent)

CTradeBarSetting* CSymbolAgent::GetParam()
{
    return IsAttached() ? m_pOwner->GetSettings() : NULL;
}

BOOL CSymbolAgent::ApplyParam(CTradeBarSetting* pSet)
{
    return IsAttached() ? m_pOwner->ApplySettings(pSet, TRUE) : FALSE;
}

BOOL CSymbolAgent::SetSymbol(const CString& strSymbol, int nDeal)
{
    return IsAttached() ? m_pOwner->ChangeSymbol(strSymbol, nDeal) : FALSE;
}

BOOL CSymbolAgent::ToggleOrderPanel()
{
    return IsAttached() ? m_pOwner->ToggleSidePanel() : FALSE;
}
