// The look of the trade docking panes: compact Office 2003 captions whose
// help button 6620 shows a question mark, plain splitters, and flat tabs
// drawn by the panes' own tab paint manager.
#pragma once

#include "platform/kit.h"
#include "platform/kit/XTPDockingPaneOffice2003Theme.h"

// The trade panes' help caption button.
#define ID_TRADEPANE_HELP 6620

class CTradePaneTheme : public CXTPDockingPaneOffice2003Theme {
public:
    CTradePaneTheme();

    void RefreshMetrics() override;
    void DrawCaptionButton(CDC* pDC, CXTPDockingPaneCaptionButton* pButton, COLORREF clrButton) override;
    void DrawSplitter(CDC* pDC, CXTPDockingPaneSplitterWnd* pSplitter) override;
};
