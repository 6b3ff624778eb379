// The headline list of the tick pane's news window: the selected headline's
// row has its own background, and it paints through the tick pane's shared
// off-screen DC.
#pragma once

#include "panes/news/HeadlineListWnd.h"

#define TICK_HEADLINE_LIST_ID 9100

class CTickHeadlineListWnd : public CHeadlineListWnd {
public:
    CTickHeadlineListWnd() = default;

protected:
    void DrawRowCells(int nRow, CRect* pRowRect, CDC* pDC) override;

    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};
