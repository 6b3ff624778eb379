// Lays a dialog's controls out row by row inside an area: each control of a
// row beside the one before, the rows one under the other.
#pragma once

#include "platform/afx.h"

#include <vector>

class CWnd;

// One control of a layout. bUse: laid out at all; a control that is hidden
// takes no room either. bKeepWidth: it keeps its width; otherwise the
// controls of its row that do not share what the others leave of the
// area's width. bEndRow: the next control starts a new row.
struct LayoutField {
    UINT nID;
    BOOL bUse;
    BOOL bKeepWidth;
    BOOL bEndRow;
};

// The controls of pParent laid out in rcArea (pParent's client coordinates),
// each keeping its height and centred on its row: the rows nRowGap apart
// from the area's top or, with bSpread, sharing the area's height evenly;
// the controls of a row nColGap apart from the area's left. FALSE without a
// parent window or with an empty area.
BOOL LayoutUtil(const CRect& rcArea, const std::vector<LayoutField>& fields, CWnd* pParent, int nRowGap,
    BOOL bSpread, int nColGap);
