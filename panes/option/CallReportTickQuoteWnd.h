// The quote board of the quote band's call pane: the tick quote board with
// the trade side's order cursor over the fields it takes, else the arrow,
// and no sync-assignment or drawing-tool cursor.
#pragma once

#include "panes/tick/TickQuoteWnd.h"

class CCallReportTickQuoteWnd : public CTickQuoteWnd {
    DECLARE_DYNCREATE(CCallReportTickQuoteWnd)
protected:
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()
};
