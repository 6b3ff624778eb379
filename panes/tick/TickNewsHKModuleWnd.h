// The news headlines of the Hong Kong page: the tick news window inside a
// one-pixel frame, painted through the pane's off-screen buffer, ignoring
// the drawing-tool broadcast.
#pragma once

#include "panes/tick/TickNewsWnd.h"

class CTickNewsHKModuleWnd : public CTickNewsWnd {
    DECLARE_DYNCREATE(CTickNewsHKModuleWnd)
public:
    void DrawContent(CDC* pDC) override;
    void OnSymbolChange() override;
    void Print(CDC* pDC, int nScale) override;
    void LayoutChildren(int cx, int cy) override;
    BOOL CalcColumnWidths(CUIntArray* pWidths, int cx) override;

protected:
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnToolDataChanged(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void DrawFrame(CDC* pDC);
};
