// The modify tool, current whenever no drawing tool is chosen; the manager
// holds a second, independent one under id 20. A click selects the placed
// tool under it (the one placed last wins), Delete removes the selection,
// and the right button opens the selection's menu of colour and line style,
// whose commands the chart window runs through the selection's style.
#pragma once

#include "charts/tools/BaseTool.h"

class CPaneItem;

class CModifyTool : public CBaseTool {
public:
    static constexpr UINT MENU_ID = 25152;

    int GetToolID() override { return 0; }
    BOOL Init() override;
    int OnMouseMessage(CWnd* pHost, UINT nMsg, UINT nFlags, int x, int y) override;
    int OnKeyMessage(CWnd* pHost, UINT nMsg, UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnCancelMode(CWnd* pHost) override;
    BOOL OnSetCursor(CWnd* pHost, UINT nHitTest, UINT nMsg) override { return TRUE; }
    // The handles of the selection; the record argument is not used.
    void DrawRecord(CWnd* pHost, CDC* pDC, CToolRecord* pRec, CRgn* pClip) override;
    void Activate(BOOL bActive) override;
    void EndDrag() override;

    // The position in the pane's list of the tool under the point; -1 for none.
    int FindToolAt(CWnd* pHost, CPoint pt);
    int GetSelection() const { return m_nSelected; }
    // FALSE without a pane item or a selection.
    BOOL GetSelectedStyle(CWnd* pHost, CToolLineStyle* pStyle, int* pToolID);
    BOOL SetSelectedStyle(CWnd* pHost, const CToolLineStyle& style);
    // -1 for a tool kind without one.
    COLORREF GetDefaultLineColor(CWnd* pHost, int nToolID);
    COLORREF GetDefaultFillColor(CWnd* pHost, int nToolID);

private:
    CPaneItem* SelectedItem(CWnd* pHost);
    void ClearSelection();

    int m_nSelected = -1;
};
