// The attribute page of a tick pane's quick-watch window: the symbol's
// data block 15 as the body of a local page, styled by the colour set at
// the pane's font size. Clicks go to the window that holds it.
#pragma once

#include "pages/views/BaseAttrHtmlWnd.h"

class CTickBaseAttrHtmlWnd : public CBaseAttrHtmlWnd {
    DECLARE_DYNCREATE(CTickBaseAttrHtmlWnd)
public:
    // The tick pane's key; NULL outside a tick pane or without one.
    CStockKey* GetStockKey() override;
    // The pane's font size; the base's without its settings.
    int GetFontSize() override;
    // The page again; then, in the page's active pane, the pane takes the focus.
    void RefreshPage() override;
    // The control set up again and the page rebuilt.
    void Reload() { ApplySettings(); }

protected:
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()
};
