/*
 * Adds nothing to CMiniCaptionView beyond the number 51063 it passes up.
 */
#include "trade/workspace/MiniTradeDlgReport.h"

CMiniTradeDlgReport::CMiniTradeDlgReport() : CMiniCaptionView(51063) {}
