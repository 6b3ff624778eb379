// Tool 11, a linear regression line with its channel over a bar range.
#pragma once

#include "charts/tools/BaseTool.h"

class CLRATool : public CBaseTool {
public:
    UINT GetToolStyle() override { return 0x3006; }
    int GetToolID() override { return 11; }
    BOOL Init() override { return TRUE; }
};
