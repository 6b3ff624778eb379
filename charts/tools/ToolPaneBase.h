// The host of a chart's drawing tools: the window the tool manager of its
// main window draws into. Its least form: the tool is chosen and dropped,
// and the chart rectangles are asked for.
#pragma once

#include "platform/mfc.h"

class CToolMgr;

class CToolPaneBase : public CWnd {
    DECLARE_DYNCREATE(CToolPaneBase)
public:
    CToolPaneBase() = default;

    // The tool manager of the main window that holds this window; NULL
    // outside one.
    CToolMgr* GetToolMgr();
    virtual BOOL SelectTool(int nToolID);
    // Leaving drawing-tool mode.
    virtual void OnDrawToolDisabled() {}
    // nIndex -1 the whole chart, else one area; FALSE without one.
    virtual BOOL GetChartRect(CRect* pRect, int nIndex);
    virtual int GetSubChartCount() { return 0; }
};
