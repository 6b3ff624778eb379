// Tool 7, Fibonacci arcs around an anchor.
#pragma once

#include "charts/tools/BaseTool.h"

class CFibArcTool : public CBaseTool {
public:
    UINT GetToolStyle() override { return 0x3006; }
    int GetToolID() override { return 7; }
    BOOL Init() override { return TRUE; }
};
