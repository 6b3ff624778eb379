// The exchange a symbol belongs to, as the quote server's attributes give it.
#pragma once

#include "platform/afx.h"

// 0 to 35; 0 when the server does not know the symbol or names another.
int GetSymbolExch(LPCTSTR pszSymbol);
