// The quick report pane's quick order view (layout 8).
#pragma once

#include "trade/workspace/MiniCaptionView.h"

class CMiniTradeDlgReport : public CMiniCaptionView {
public:
    CMiniTradeDlgReport();
};
