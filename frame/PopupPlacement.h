// Where the frame manager's popups appear: the bottom right of the work area,
// and report toasts stacked over the ones already open.
#pragma once

#include "platform/kit.h"

#include <vector>

BOOL ShowPopupInCorner(CXTPPopupControl& popup, CSize size, CWnd* pParent);

// The bottom-right corner of a new toast of the size given: on top of the
// open toast it meets (oldest first), a new column to the left at the
// origin's height when that leaves the top, and the origin itself when no
// place inside the origin's area is left.
CPoint StackPopupPos(CPoint ptOrigin, CSize size, const std::vector<CRect>& rcOpen);

// The popups of a list of CXTPPopupControl pointers, in its order.
std::vector<CXTPPopupControl*> PopupsOf(const CPtrList& list);
// Where they stand on the screen, in the list's order.
std::vector<CRect> PopupRectsOf(const CPtrList& list);
