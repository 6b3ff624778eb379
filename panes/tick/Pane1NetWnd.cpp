#include "panes/tick/Pane1NetWnd.h"

IMPLEMENT_DYNCREATE(CPane1NetWnd, CTickHtmlSinkBaseWnd)
