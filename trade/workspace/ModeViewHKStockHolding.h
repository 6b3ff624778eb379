// The quick report pane's Hong Kong stock holdings view (layout 5).
#pragma once

#include "trade/workspace/MiniCaptionView.h"

class CModeViewHKStockHolding : public CMiniCaptionView {
public:
    CModeViewHKStockHolding();
};
