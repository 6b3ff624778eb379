// What the settings pages' symbol edits share: whether an edit that lost the
// focus resolves its text now, and the name a page shows for a symbol list.
#pragma once

#include "platform/mfc.h"

// Not while the page is resolving (a search it opened took the focus), not
// when no window took the focus, and not when the focus went to the sheet's
// Cancel, so that Cancel works over a text that resolves to nothing.
BOOL ResolvesOnFocusLoss(const CWnd* pPage, BOOL bBusy);

// The name of list nType/strID: a watch list (type 1 or 6) or a group (2 or
// 3); any other type names the default list. FALSE when the shown name
// should stay: a group that is gone, or an unknown watch list unless
// bDefaultForUnknown, which names the default list then.
BOOL GetListShownName(int nType, const CString& strID, BOOL bDefaultForUnknown, CString& strName);
