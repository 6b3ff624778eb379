// The tool bar of the full-screen display: the window buttons at its end.
#pragma once

#include "frame/MUToolBar.h"

class CFullScreenToolBar : public CMUToolBar {
    DECLARE_SERIAL(CFullScreenToolBar)
public:
    BOOL OnControlsLoaded() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()
};
