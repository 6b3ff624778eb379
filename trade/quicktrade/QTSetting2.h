// CQTSetting2: the settings of the stock quick-trade window, kept as the
// futures window's are; a stock ladder sends no levels.
#pragma once

#include "trade/quicktrade/QTSetting.h"

class CQTSetting2 : public CQTSetting {
public:
    CQTSetting2() { m_bMultiLevel = FALSE; }

    void Load()
    {
        CQTSetting::Load();
        m_bMultiLevel = FALSE;
    }
};
