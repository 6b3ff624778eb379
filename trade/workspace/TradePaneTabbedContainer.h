// The trade panes' tabbed container: its help caption button opens the
// selected pane's service home page while the container is docked.
#pragma once

#include "platform/kit.h"

class CTradePaneTabbedContainer : public CXTPDockingPaneTabbedContainer {
public:
    CTradePaneTabbedContainer();

    BOOL IsCaptionButtonVisible(CXTPDockingPaneCaptionButton* pButton) override;
    void OnCaptionButtonClick(CXTPDockingPaneCaptionButton* pButton) override;
};
