// The trade layout node a main window's trade docking pane keeps, for the
// views that build their windows from it.
#pragma once

#include "platform/afx.h"

class CWnd;
class CXTPPropExchangeXMLNode;

// The node of the pane named lpszPane (the active service's pane when empty)
// of the main window owning pWnd; NULL without that window, its panes or a
// node.
CXTPPropExchangeXMLNode* GetFramePaneLayout(CWnd* pWnd, LPCTSTR lpszPane);
