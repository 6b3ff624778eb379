// A line tool that shows the crosshair and value mark while it is placed and
// lets the capture go with its drag.
#pragma once

#include "charts/tools/BaseTool.h"

class CGuidedTool : public CBaseTool {
public:
    CGuidedTool();

    UINT GetToolStyle() override { return 0x3006; }
    BOOL Init() override;
    void EndDrag() override;

protected:
    // The tracking picture of a one-point line at anchor 0 while capturing.
    void DrawOnePointTracking(CWnd* pWnd, CDC* pDC, BOOL bErase, CPoint* pAnchor);
};
