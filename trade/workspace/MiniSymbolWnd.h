// The black symbol panel beside the mini trade tabs: a double click hands
// its container the sample order, a buy of 10 "2330.TW" at 10.5, as an
// order from outside would come.
#pragma once

#include "platform/mfc.h"

#define MINISYM_WM_SYMBOL 0x658

class CMiniSymbolWnd : public CWnd {
protected:
    afx_msg void OnPaint();
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg LRESULT OnSymbol(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
