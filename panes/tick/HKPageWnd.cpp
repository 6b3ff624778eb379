#include "panes/tick/HKPageWnd.h"

IMPLEMENT_DYNCREATE(CHKPageWnd, CTickPaneWnd)
