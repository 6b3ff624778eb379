// The drawing-tool commands 6231 to 6250 of a pane frame (tool id - 6231 for
// the frame's shown pane) and the tool bar's last-used tool buttons 6227 to
// 6229, which give the tool command whose icon they show.
#pragma once

#include "platform/mfc.h"

class CPaneFrame;

inline BOOL IsDrawToolCommand(UINT nID)
{
    return (nID >= 6231 && nID <= 6250) || (nID >= 6227 && nID <= 6229);
}

// A command runs or its tool-bar state is given; TRUE as handled.
BOOL RouteDrawToolCommand(CPaneFrame* pFrame, UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);
void OnDrawToolCommand(CPaneFrame* pFrame, UINT nID);
// The cursor of tool command nID in pWnd's colour-set style; the arrow for 6231.
void SetToolCursor(CWnd* pWnd, UINT nID);
void OnUpdateDrawToolCommand(CPaneFrame* pFrame, CCmdUI* pCmdUI);
// The cross line (tool 13) of a pane's drawing-tool window on, or off when it
// is the current tool; the main window hears of the new tool (0x603). The new
// tool id, -1 without a tool manager or a drawing-tool window.
int ToggleCrossLineTool(CWnd* pPane);
