// The trade library's button look: flat faces in four colours that the trade
// screens' tab strips take as well, and a drawing that report items and
// status-bar tabs call without a button.
#pragma once

#include "platform/kit.h"

class CMutButtonTheme : public CXTButtonTheme {
public:
    static COLORREF clrBack2;
    static COLORREF clrBackPushed2;
    static COLORREF clrBackHilite2;
    static COLORREF clrChecked2;

    // A button face in rc: pressed over checked over selected, a disabled one
    // plain with a grey edge.
    static void DrawMutButton(CDC* pDC, CRect rc, BOOL bSelected, BOOL bPressed, BOOL bEnabled, BOOL bChecked);

    void DrawButtonBackground(CDC* pDC, UINT nState, CRect rcItem, CXTButton* pButton) override;
};
