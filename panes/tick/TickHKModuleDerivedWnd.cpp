/*
 * Holds the runtime class and message map; the overrides are inline.
 */
#include "panes/tick/TickHKModuleDerivedWnd.h"

IMPLEMENT_DYNCREATE(CTickHKModuleDerivedWnd, CTickDerivedWnd)

BEGIN_MESSAGE_MAP(CTickHKModuleDerivedWnd, CTickDerivedWnd)
    ON_HK_MODULE_LIST_MESSAGES()
END_MESSAGE_MAP()
