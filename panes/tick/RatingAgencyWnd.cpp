/*
 * Lets the window be created at run time through its CRuntimeClass.
 */
#include "panes/tick/RatingAgencyWnd.h"

IMPLEMENT_DYNCREATE(CRatingAgencyWnd, CTickHtmlSinkBaseWnd)
