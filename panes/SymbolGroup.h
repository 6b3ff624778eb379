// The quote hub's group of a symbol (its symbol-table field 110), which the
// mode settings ask when a pane's symbol is checked or linked.
#pragma once

#include "platform/mfc.h"

// 0 when there is no hub or it does not know the symbol.
int LookUpSymbolGroup(const CString& strSymbol);
