// A tab of the status bar's strip under the ribbon theme: a ribbon tab that
// carries the child id as its ribbon id.
#pragma once

#include "platform/kit.h"

class CStatusTabItem : public CXTPRibbonTab {
    DECLARE_DYNAMIC(CStatusTabItem)
public:
    CStatusTabItem();
};
