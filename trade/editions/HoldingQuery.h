// The holdings query the holding views share: the trade date of the active
// service (today when it has none) and the view's selected account, its
// completion posted back to the view.
#pragma once

#include "platform/core/Types.h"

class CViewTitleBase;

// FALSE without a trading-system object, an account, or when the request
// cannot be made or started.
BOOL RequestHoldings(CViewTitleBase& view);
