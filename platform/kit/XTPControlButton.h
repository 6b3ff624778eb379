// A button: runs its command when clicked.
#pragma once

#include "platform/kit/XTPControl.h"

class CXTPControlButton : public CXTPControl {
    DECLARE_DYNCREATE(CXTPControlButton)
public:
    CXTPControlButton();
};
