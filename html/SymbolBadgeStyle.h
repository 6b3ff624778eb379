// The label and colours of a symbol's trading-state badge.
#pragma once

#include "platform/mfc.h"

class CColorSet;

// States 10, 11 and 12 have a badge; FALSE for any other state or without a
// colour set.
BOOL GetSymbolBadgeStyle(int nKind, CString& strLabel, COLORREF* pFirst, COLORREF* pSecond, CColorSet* pColors);
// The tip of a badge: strings 40160 to 40162 for states 10 to 12; FALSE for others.
BOOL GetSymbolBadgeTip(int nKind, CString& strTip);
// The tip and its colour 548 of the set; the colour is given for a state
// without a badge too. FALSE without a set or a badge.
BOOL GetSymbolBadgeTipStyle(int nKind, CString& strTip, COLORREF* pText, CColorSet* pColors);
