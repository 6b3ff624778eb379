// The ladder's older name for its owner's interface.
#pragma once

#include "trade/quicktrade/QuickTradeOwner2.h"

using CQuickTradeHandler = IQuickTradeOwner2;
