// Tool 19, a text comment in a box.
#pragma once

#include "charts/tools/BaseTool.h"

class CCommentTool : public CBaseTool {
public:
    UINT GetToolStyle() override { return 0x3006; }
    int GetToolID() override { return 19; }
    BOOL Init() override { return TRUE; }
};
