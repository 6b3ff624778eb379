// Tool 12, a plain segment between two anchors.
#pragma once

#include "charts/tools/BaseTool.h"

class CLineTool : public CBaseTool {
public:
    UINT GetToolStyle() override { return 0x3006; }
    int GetToolID() override { return 12; }
    BOOL Init() override { return TRUE; }
};
