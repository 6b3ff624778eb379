// CMutRecItemComboOT: an order's (credit) type chosen from the column's
// choices, named by the order-type texts.
#pragma once

#include "trade/viewbase/MutRecItemCombo.h"

class CMutRecItemComboOT : public CMutRecItemComboRes {
public:
    explicit CMutRecItemComboOT(int nOrderType) : CMutRecItemComboRes(static_cast<DWORD>(nOrderType)) { }
};
