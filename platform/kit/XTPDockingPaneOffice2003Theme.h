// The Office 2003 look of pane containers: a blue caption, a darker one for
// the active pane, and flat buttons.
#pragma once

#include "platform/kit/XTPDockingPanePaintManager.h"

class CXTPDockingPaneOffice2003Theme : public CXTPDockingPanePaintManager {
public:
    CXTPDockingPaneOffice2003Theme();

    void RefreshMetrics() override;
    void DrawCaption(CDC* pDC, CXTPDockingPaneTabbedContainer* pPane, CRect rcCaption) override;
    void DrawSplitter(CDC* pDC, CXTPDockingPaneSplitterWnd* pSplitter) override;
};
