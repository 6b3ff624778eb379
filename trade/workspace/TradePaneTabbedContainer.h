// The trade panes' tabbed container: docked, its help caption button opens
// the selected pane's service home page, its close button hides the
// selected pane and it has no auto-hide button; floating, its buttons are
// its window's, and a right click on its caption lists the window's panes.
#pragma once

#include "platform/kit.h"

class CTradePaneTabbedContainer : public CXTPDockingPaneTabbedContainer {
public:
    CTradePaneTabbedContainer();

    BOOL IsCaptionButtonVisible(CXTPDockingPaneCaptionButton* pButton) override;
    void OnCaptionButtonClick(CXTPDockingPaneCaptionButton* pButton) override;

protected:
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()
};
