// Tool 4, an equidistant channel.
#pragma once

#include "charts/tools/BaseTool.h"

class CParallelTool : public CBaseTool {
public:
    UINT GetToolStyle() override { return 0x3006; }
    int GetToolID() override { return 4; }
    BOOL Init() override { return TRUE; }
};
