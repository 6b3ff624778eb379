// The modify tool, current whenever no drawing tool is chosen; the manager
// holds a second, independent one under id 20. Selecting, moving and
// deleting placed tools come with it later.
#pragma once

#include "charts/tools/BaseTool.h"

class CModifyTool : public CBaseTool {
public:
    int GetToolID() override { return 0; }
};
