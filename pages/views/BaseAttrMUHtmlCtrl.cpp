/*
 * Gives the attribute page's browser control its run-time class, derived from CMUHtmlCtrl.
 */
#include "pages/views/BaseAttrMUHtmlCtrl.h"

IMPLEMENT_DYNCREATE(CBaseAttrMUHtmlCtrl, CMUHtmlCtrl)
