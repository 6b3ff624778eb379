// The task panel of the user pane's side bar, made by class.
#pragma once

#include "platform/kit/XTPTaskPanel.h"

class CShortCutBarTaskPanel : public CXTPTaskPanel {
    DECLARE_DYNCREATE(CShortCutBarTaskPanel)
};
