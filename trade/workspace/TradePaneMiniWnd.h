// The floating window of the trade panes: no sizing border; its help
// button opens the selected pane's service home page, its close button
// hides it or shows it again, and a right click on its caption lists its
// panes to show one.
#pragma once

#include "platform/kit.h"

class CTradePaneMiniWnd : public CXTPDockingPaneMiniWnd {
public:
    BOOL Create(CWnd* pOwner, const CRect& rect) override;
    BOOL IsCaptionButtonVisible(CXTPDockingPaneCaptionButton* pButton) override;
    void OnCaptionButtonClick(CXTPDockingPaneCaptionButton* pButton) override;

    // Every pane of the window by its title at the screen point; the one
    // chosen is shown.
    void TrackPaneList(CPoint ptScreen);
};
