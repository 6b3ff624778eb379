/*
 * Gives CTickHKWnd its MFC run-time class for IsKindOf and CreateObject.
 */
#include "panes/index/TickHKWnd.h"

IMPLEMENT_DYNCREATE(CTickHKWnd, CTickChildWnd)
