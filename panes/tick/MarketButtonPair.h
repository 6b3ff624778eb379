// The two market buttons of the tick pane's bid/ask charts: the whole market
// (mode 1) and the sub-market (mode 2), the mode's button pressed.
#pragma once

#include "outside/muUI/MUTwoStateBtn.h"

class CColorSet;

class CMarketButtonPair {
public:
    // Hidden until shown; FALSE when either button fails.
    BOOL Create(CWnd* pParent, UINT nFirstID);
    BOOL Exists() const { return m_btn[0].GetSafeHwnd() != NULL && m_btn[1].GetSafeHwnd() != NULL; }
    // The bitmaps of the colour set's style; styles above 5 draw as 3.
    void InitBitmaps(CColorSet* pColors);
    // Shown, the mode's button pressed; or hidden.
    void Show(BOOL bShow, int nMode);
    // From x in the row from nTop nHeight high: 32 pixels, a gap of 4, 64.
    void Place(int x, int nTop, int nHeight);
    // A press of mode nMode's button: FALSE without buttons or when the mode
    // is *pnMode already; else *pnMode takes it and the buttons show it.
    BOOL Press(int* pnMode, int nMode);
    CMUTwoStateBtn* Get(int n) { return &m_btn[n == 1 ? 0 : 1]; }

private:
    CMUTwoStateBtn m_btn[2];
};
