#include "panes/tick/ProfitEstimateWnd.h"

IMPLEMENT_DYNCREATE(CProfitEstimateWnd, CTickHtmlSinkBaseWnd)
