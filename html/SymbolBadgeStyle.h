// The label and colours of a symbol's trading-state badge.
#pragma once

#include "platform/mfc.h"

class CColorSet;

// States 10, 11 and 12 have a badge; FALSE for any other state or without a
// colour set.
BOOL GetSymbolBadgeStyle(int nKind, CString& strLabel, COLORREF* pFirst, COLORREF* pSecond, CColorSet* pColors);
