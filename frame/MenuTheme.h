// The kit-wide paint theme of the terminal's menus and bars, installed by
// the frame manager as it starts.
#pragma once

#include "platform/kit.h"

class CMenuTheme : public CXTPRibbonTheme {
    DECLARE_DYNAMIC(CMenuTheme)
public:
    CMenuTheme();
};
