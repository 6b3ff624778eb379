#include "panes/UserPaneWnd.h"

IMPLEMENT_DYNCREATE(CUserPaneWnd, CPaneWnd)
