/*
 * Gives the value analysis window MFC runtime class creation; its behaviour is inherited.
 */
#include "panes/tick/ValueAnysisWnd.h"

IMPLEMENT_DYNCREATE(CValueAnysisWnd, CTickHtmlSinkBaseWnd)
