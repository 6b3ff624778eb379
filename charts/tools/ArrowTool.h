// Tools 15 and 16, the up and down arrows: one class, two objects.
#pragma once

#include "charts/tools/BaseTool.h"

class CArrowTool : public CBaseTool {
public:
    explicit CArrowTool(BOOL bUp) : m_bUp(bUp) {}

    UINT GetToolStyle() override { return 0x3006; }
    int GetToolID() override { return m_bUp ? 15 : 16; }
    BOOL Init() override { return TRUE; }

private:
    BOOL m_bUp;
};
