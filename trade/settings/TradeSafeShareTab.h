// CTradeSafeShareTab: the switches every market shares: the safety bit of
// the four clear types and the login server's user-information item 18.
#pragma once

#include "trade/settings/TradeSafeTab.h"

class CTradeSafeShareTab : public CTradeSafeTab {
    DECLARE_DYNCREATE(CTradeSafeShareTab)
public:
    CTradeSafeShareTab();
    void LoadSetting() override;

protected:
    BOOL OnApply() override;
};
