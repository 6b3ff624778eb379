// Tool 5, Fibonacci retracement levels between two anchors.
#pragma once

#include "charts/tools/BaseTool.h"

class CFibRetracementTool : public CBaseTool {
public:
    UINT GetToolStyle() override { return 0x3006; }
    int GetToolID() override { return 5; }
    BOOL Init() override { return TRUE; }
};
