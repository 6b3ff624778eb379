// Tool 6, a Gann box with its rays.
#pragma once

#include "charts/tools/BaseTool.h"

class CGannTool : public CBaseTool {
public:
    UINT GetToolStyle() override { return 0x3006; }
    int GetToolID() override { return 6; }
    BOOL Init() override { return TRUE; }
};
