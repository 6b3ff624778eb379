// Tool 9, Fibonacci time sections over the whole chart.
#pragma once

#include "charts/tools/BaseTool.h"

class CFibSectionTool : public CBaseTool {
public:
    UINT GetToolStyle() override { return 0x3006; }
    int GetToolID() override { return 9; }
    BOOL Init() override { return TRUE; }
};
