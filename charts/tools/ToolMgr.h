// The drawing-tool manager of one main window: which chart drawing tool is in
// use there. The tools themselves come with the charts' drawing windows.
#pragma once

#include "platform/mfc.h"

class CToolMgr {
public:
    CToolMgr() = default;
    virtual ~CToolMgr() = default;

    // FALSE without a live window to serve.
    BOOL Init(CWnd* pFrame);
    // 0 when no tool is in use.
    int GetCurrentToolID() const { return m_nCurrentTool; }
    // Only tool 13 (the inspector's) and 0 are chosen from outside a chart.
    void SelectTool(int nToolID);
    void IdleStep();
    CWnd* GetFrame() const { return m_pFrame; }

private:
    CWnd* m_pFrame = NULL;
    int m_nCurrentTool = 0;
};
