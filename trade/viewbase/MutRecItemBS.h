// CMutRecItemBS: a side chosen among the column's choices (buy, sell),
// coloured by the side; a locked cell (the sides of a two-leg order) is
// greyed and ignores clicks.
#pragma once

#include "trade/viewbase/MutRecItemRadio.h"

class CMutRecItemBS : public CMutRecItemRadio {
public:
    // 0 buy, 1 sell, -1 neither.
    explicit CMutRecItemBS(int nSide);

    // The side cell of an order's side character.
    static int SideIndex(char cSide) { return cSide == 'B' ? 0 : cSide == 'S' ? 1 : -1; }

    void SetLocked(BOOL bLocked) { SetReadOnly(bLocked); }
};
