// Tool 8, a Fibonacci fan from an anchor.
#pragma once

#include "charts/tools/BaseTool.h"

class CFibFanTool : public CBaseTool {
public:
    UINT GetToolStyle() override { return 0x3006; }
    int GetToolID() override { return 8; }
    BOOL Init() override { return TRUE; }
};
