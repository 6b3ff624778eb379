// Tool 10, speed-resistance rays.
#pragma once

#include "charts/tools/BaseTool.h"

class CRateBlockTool : public CBaseTool {
public:
    UINT GetToolStyle() override { return 0x3006; }
    int GetToolID() override { return 10; }
    BOOL Init() override { return TRUE; }
};
