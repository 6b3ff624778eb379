// Share counts in whole board lots: the odd remainder is dropped, so a
// negative count of less than a lot is 0 lots.
#pragma once

// The shares beyond whole lots of nUnit (the count itself for a unit
// below 1).
int GetOddLotQuantity(int nShares, int nUnit);
int GetLotQuantity(int nShares, int nUnit);
