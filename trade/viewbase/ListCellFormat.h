// How an owner-drawn list row draws a cell: alignment (bit 0 right, else
// bit 1 centred, else left) and its two colours.
#pragma once

#include "platform/core/Types.h"

#include <vector>

#define LISTCELL_RIGHT 0x1
#define LISTCELL_CENTER 0x2

struct LISTCELLFORMAT {
    int nAlign;
    COLORREF clrText;
    COLORREF clrBack;
};

// One entry per column, or in per-row mode one per cell in row order.
typedef std::vector<LISTCELLFORMAT> CListCellFormats;
