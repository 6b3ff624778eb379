/*
 * Makes the page window creatable through MFC's run-time class information.
 */
#include "panes/tick/BenefitsWnd.h"

IMPLEMENT_DYNCREATE(CBenefitsWnd, CTickHtmlSinkBaseWnd)
