// The quick report pane's stock holdings view (layout 3).
#pragma once

#include "trade/workspace/MiniCaptionView.h"

class CModeViewStockHolding : public CMiniCaptionView {
public:
    CModeViewStockHolding();
};
