#include "trade/viewbase/MutRecItemBS.h"

CMutRecItemBS::CMutRecItemBS(int nSide) : CMutRecItemRadio(nSide, 0) { }
