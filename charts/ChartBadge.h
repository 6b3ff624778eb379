// The badge before a chart title's symbol name: the quote's mark style,
// else the symbol's badge style, drawn as a small square two font units
// smaller than the title.
#pragma once

#include "platform/mfc.h"

class CColorSet;
class CStockKey;

// Draws the badge at the title's left and moves the title's left edge past
// it; the badge rectangle, empty when there is none or it does not fit.
CRect DrawChartBadge(CDC* pDC, CStockKey* pKey, CColorSet* pColors, CRect* pTitle);

// The badge's tip: the quote mark's, else the symbol badge's; empty without either.
CString ChartBadgeTip(CStockKey* pKey);
// Answers a tool-tip's TTN_NEEDTEXTA or TTN_NEEDTEXTW with strTip, cut to
// the notice's 80 characters, the thread's tip window made wide, without
// prefixes and raised; FALSE without the thread's tip window.
BOOL AnswerChartBadgeTip(NMHDR* pNMHDR, LRESULT* pResult, const CString& strTip);
