#include "panes/tick/TickDividendWnd.h"

IMPLEMENT_DYNCREATE(CTickDividendWnd, CTickHtmlSinkBaseWnd)
