// The order query views' order-state filter: the state combo's item data
// says which of today's orders a list shows.
#pragma once

#include "platform/core/String.h"

class COrder;

#define ORDERSTATE_FILTER_COMBO_ID 672

enum OrderStateFilter {
    ORDERSTATE_ALL = 0,
    // Accepted with a quantity still open.
    ORDERSTATE_OPEN = 1,
    // Not accepted by the service.
    ORDERSTATE_REFUSED = 2,
    // Accepted and not wholly filled.
    ORDERSTATE_UNFILLED = 3,
};

// Unknown filter data lets every order pass.
BOOL PassesOrderStateFilter(int nFilter, const COrder& order);
// The same by an order's quantities and its state (1 accepted).
BOOL PassesOrderStateFilter(int nFilter, int nQty, int nCancelled, int nMatched, int nState);
