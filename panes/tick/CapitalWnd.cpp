/*
 * Gives the capital page window its MFC run-time class for dynamic creation.
 */
#include "panes/tick/CapitalWnd.h"

IMPLEMENT_DYNCREATE(CCapitalWnd, CTickHtmlSinkBaseWnd)
