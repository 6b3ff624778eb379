#include "panes/UnassignedPaneWnd.h"

IMPLEMENT_DYNCREATE(CUnassignedPaneWnd, CPaneWnd)
