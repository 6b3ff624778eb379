// CSymbolAgent: kind 3, the agent through which a child window reaches the
// settings, symbol and order panel of its quick-trade window.
#pragma once

#include "trade/quicktrade/QuickTradeAgent.h"

class CTradeBarSetting;

class CSymbolAgent : public CQuickTradeAgent {
    DECLARE_DYNCREATE(CSymbolAgent)

public:
    explicit CSymbolAgent(CQuickTradeWnd* pOwner = NULL) : CQuickTradeAgent(pOwner) {}

    int GetKind() override { return 3; }

    // The window's own record, not a copy: a change there is not applied.
    CTradeBarSetting* GetParam();
    // The window copies the record, applies it to its parts and tells the
    // frame manager.
    BOOL ApplyParam(CTradeBarSetting* pSet);
    // nDeal 1 futures, 2 options.
    BOOL SetSymbol(const CString& strSymbol, int nDeal);
    BOOL ToggleOrderPanel();
    CTradeBarSetting* GetSettings() { return GetParam(); }
    BOOL ApplySettings(CTradeBarSetting* pSet) { return ApplyParam(pSet); }
    BOOL ChangeSymbol(const CString& strSymbol, int nKind) { return SetSymbol(strSymbol, nKind); }
};
