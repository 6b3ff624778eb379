// Tool 14, which erases the placed tools under the cursor.
#pragma once

#include "charts/tools/BaseTool.h"

class CEraserTool : public CBaseTool {
public:
    UINT GetToolStyle() override { return 0x3006; }
    int GetToolID() override { return 14; }
    BOOL Init() override { return TRUE; }
};
