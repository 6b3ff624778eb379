/*
 * Adds nothing to CMiniCaptionView beyond the number 51060 it passes up.
 */
#include "trade/workspace/ModeViewHKStockHolding.h"

CModeViewHKStockHolding::CModeViewHKStockHolding() : CMiniCaptionView(51060) {}
