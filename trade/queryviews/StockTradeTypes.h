// The stock query lists' trade-type filter (671): every trade type, or one
// of cash, margin, short sale, odd lots, day trade and, where the trade bar
// trades them, emerging stocks.
#pragma once

#include "platform/kit.h"

#define STOCK_TRADETYPE_COMBO_ID 671
#define STOCK_ALL_TRADETYPES 4
#define STOCK_EMERGING_TRADETYPE 9
#define STOCK_EMERGING_GROUP 11

// The entries again, the selection kept; the trade group pOwner's trade
// document view shows picks its own entry (emerging stocks, odd lots).
void FillStockTradeTypeCombo(CComboBox& combo, CWnd* pOwner);
// The entry of item data nData selected, when there is one.
void SelectComboData(CComboBox& combo, int nData);
// A record of nTradeType passes the selected entry; a combo without a
// window lets all pass, one without a selection none.
BOOL PassesStockTradeType(const CComboBox& combo, int nTradeType);
