// CTradePriceSetting: the user's trade settings that the main window reads:
// whether a symbol typed into the symbol box goes into the order pane.
#pragma once

#include "platform/core/Types.h"

class CTradePriceSetting {
public:
    BOOL GetPriceToOrder() const { return m_bPriceToOrder; }
    void SetPriceToOrder(BOOL bOn) { m_bPriceToOrder = bOn; }

private:
    BOOL m_bPriceToOrder = FALSE;
};
