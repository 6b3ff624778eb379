// Tool 18, an ellipse.
#pragma once

#include "charts/tools/BaseTool.h"

class CCircleTool : public CBaseTool {
public:
    UINT GetToolStyle() override { return 0x3006; }
    int GetToolID() override { return 18; }
    BOOL Init() override { return TRUE; }
};
