// What the order basket's files share: its trade and account kinds, picker kinds and price types.
#pragma once

#include "outside/ZNProxy/ZNProxy.h"
#include "platform/core/String.h"

namespace {

const int kSharesPerLot = 1000;
const int kShareTradeType = 1;
const int kFixedPriceTradeType = 2;
const int kAnyTradeType = 999;
const int kStockAccountKind = 1;
const int kHKMarket = 4;
const int kHKMarketPriceType = 4;
const int kCheckFlags = 16;
const int kHongKongAccountKind = 3;

inline BOOL IsKnownSymbol(const CString& strSymbol)
{
    return !strSymbol.IsEmpty() && ZNGetTradeSymbolInfo2(strSymbol, nullptr, 0);
}

// Picker kinds: the Hong Kong baskets' own, one for a market the pickers
// have no kind for, and -1 for a column left without a picker.
const int kHKPickerKind = 6;
const int kNoPickerKind = 255;
const int kDropPicker = -1;

} // namespace
