/*
 * Runs the call pane's code unchanged except for the board class.
 */
#include "panes/option/PutQuotePaneWnd.h"

#include "panes/option/PutReportTickQuoteWnd.h"

IMPLEMENT_DYNCREATE(CPutQuotePaneWnd, CCallQuotePaneWnd)

CRuntimeClass* CPutQuotePaneWnd::GetBoardClass()
{
    return RUNTIME_CLASS(CPutReportTickQuoteWnd);
}
