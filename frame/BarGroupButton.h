// A button of a tool-bar group (apply the list, the search buttons).
#pragma once

#include "platform/kit.h"

class CBarGroupButton : public CXTPControlButton {
    DECLARE_DYNCREATE(CBarGroupButton)
public:
    void OnCalcDynamicSize(DWORD dwMode) override;
};
