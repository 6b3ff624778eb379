#include "panes/tick/TickHKWnd.h"

IMPLEMENT_DYNCREATE(CTickHKWnd, CTickChildWnd)
