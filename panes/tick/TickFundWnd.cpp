#include "panes/tick/TickFundWnd.h"

IMPLEMENT_DYNCREATE(CTickFundWnd, CTickHtmlSinkBaseWnd)
