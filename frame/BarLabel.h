// The label of the symbol-list chooser.
#pragma once

#include "platform/kit.h"

class CBarLabel : public CXTPControlStatic {
    DECLARE_DYNCREATE(CBarLabel)
public:
    void OnCalcDynamicSize(DWORD dwMode) override;
};
