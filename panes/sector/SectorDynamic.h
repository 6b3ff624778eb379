// The sector pane's dynamics bubble chart. The pane's settings keep it
// switched off, so it takes its calls and draws nothing.
#pragma once

#include "platform/mfc.h"

#define SECTOR_DYNAMIC_ID 8031
#define WM_SECTOR_FONT_CHANGED 0x609

class CSectorDynamic : public CWnd {
public:
    CSectorDynamic() = default;
    ~CSectorDynamic() override = default;

    void Init() {}
    void Refresh(BOOL) {}
    void OnPaneShow(BOOL) {}

protected:
    afx_msg void OnPaint();
    afx_msg LRESULT OnColorSetChange(WPARAM, LPARAM) { return 0; }
    afx_msg LRESULT OnRefreshData(WPARAM, LPARAM) { return 1; }
    afx_msg LRESULT OnFontChanged(WPARAM, LPARAM) { return 0; }
    DECLARE_MESSAGE_MAP()
};
