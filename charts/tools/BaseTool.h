// What every real drawing tool shares: ending an operation the chart asks to
// end, and giving up the mouse capture with it.
#pragma once

#include "charts/tools/Tool.h"

class CBaseTool : public CTool {
public:
    UINT GetToolStyle() override { return 0x3417; }
    void OnCancelMode(CWnd* pHost) override;
    void FinishOperation(CWnd* pHost, BOOL bMove) override;
};
