// Asks the pane for its indicator list (F6 and typed code 30).
#pragma once

#include "charts/settings/PostPaneCommand.h"

class CPostIndicatorListCommand : public CPostPaneCommand {
public:
    static constexpr UINT ID_INDICATOR_LIST = 8995;

    CPostIndicatorListCommand() : CPostPaneCommand(ID_INDICATOR_LIST) {}
};
