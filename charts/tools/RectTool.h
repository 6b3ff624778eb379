// Tool 17, a rectangle.
#pragma once

#include "charts/tools/BaseTool.h"

class CRectTool : public CBaseTool {
public:
    UINT GetToolStyle() override { return 0x3006; }
    int GetToolID() override { return 17; }
    BOOL Init() override { return TRUE; }
};
