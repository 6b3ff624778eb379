// The key library's entry points: the hub's notification hand-over and shut-down.
#pragma once

#include "outside/muStock/muStockConstants.h"
#include "platform/core/Types.h"

// Asks the quote server for fresh data of comma-separated codes.
BOOL muStockRequestData(LPCSTR pszCodes, int nMode);

// Called by the hub after each notification reached its windows: pools that
// were not handed it apply it now, and every pool may take the next one.
int muStockZNSDataNotify(HWND hWnd, WPARAM wParam, LPARAM lParam);
void muStockFini();
