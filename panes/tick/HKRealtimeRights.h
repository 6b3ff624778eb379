// Whether a symbol is a Hong Kong one (symbol type 16 on exchange 7), and one whose
// real-time data the user has no right to: its tick-by-tick windows show
// nothing live, and the tick pane offers other kinds in their place.
#pragma once

#include "platform/afx.h"

BOOL IsHKSymbol(int nSymbolType, int nExch);
BOOL IsHKWithoutRealtime(int nSymbolType, int nExch);
