// Tool 14, which erases at a click (or Enter) every placed tool of the
// sub-chart under the point that passes through it; arrow keys move the
// cursor a pixel at a time (three with Ctrl).
#pragma once

#include "charts/tools/GuidedTool.h"

class CEraserTool : public CGuidedTool {
public:
    int GetToolID() override { return 14; }
    int OnMouseMessage(CWnd* pHost, UINT nMsg, UINT nFlags, int x, int y) override;
    int OnKeyMessage(CWnd* pHost, UINT nMsg, UINT nChar, UINT nRepCnt, UINT nFlags) override;

private:
    int EraseAt(CWnd* pHost, CPoint pt);
};
