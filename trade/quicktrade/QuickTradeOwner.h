// IQuickTradeOwner: what the variant-3 quick-trade window does for the panes
// it owns.
#pragma once

#include "platform/afx.h"

class IQuickTradeOwner {
public:
    virtual ~IQuickTradeOwner() = default;

    // nKind 1 futures, 2 options.
    virtual BOOL ChangeSymbol(const CString& strSymbol, int nKind) = 0;
    virtual BOOL FocusLadder(int nFocus) = 0;
    // The focus where the settings' keyboard mode wants it.
    virtual BOOL FocusByMode() = 0;
    virtual BOOL Refresh(int nWhat) = 0;
    virtual BOOL ToggleSidePanel(int nShow) = 0;
};
