// Tool 0, current whenever no drawing tool is chosen. Selecting, moving and
// deleting placed tools come with the placed tools themselves.
#pragma once

#include "charts/tools/BaseTool.h"

class CModifyTool : public CBaseTool {
public:
    int GetToolID() override { return 0; }
};
