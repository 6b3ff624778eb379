/*
 * Adds nothing to CMiniCaptionView beyond the number 51058 it passes up.
 */
#include "trade/workspace/ModeViewStockHolding.h"

CModeViewStockHolding::CModeViewStockHolding() : CMiniCaptionView(51058) {}
