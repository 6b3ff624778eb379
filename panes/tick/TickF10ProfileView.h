// The company profile of a tick pane's symbol: the F10 view embedded in a
// tick sub-window. Its symbol, list, font and address come from the pane;
// the keys the pane steps with, and a click, go to the pane.
#pragma once

#include "html/F10ProfileView.h"

class CTickF10ProfileView : public CF10ProfileView {
    DECLARE_DYNCREATE(CTickF10ProfileView)
public:
    CTickF10ProfileView() = default;

    // Backspace, Space and Up are the pane's.
    BOOL HandleKey(UINT nChar) override;

protected:
    // A member of its host: it ends with it.
    void PostNcDestroy() override {}

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg LRESULT OnPageClick(WPARAM wParam, LPARAM lParam);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    DECLARE_MESSAGE_MAP()
};
