// The dock bar at a main window's bottom that hosts the scrolling news bar; it
// docks at the bottom only and is as wide as the work area.
#pragma once

#include "pages/windows/SizingDialogBar.h"
#include "panes/news/NewsBarWnd.h"

class CNewsBarHost : public CSizingDialogBar {
public:
    CNewsBarHost();
    ~CNewsBarHost() override;

    // Docked and hidden; the main window passes title 44302 and bar 59431.
    // The hosted news bar has id 9230.
    BOOL Create(CFrameWnd* pFrame, UINT nTitleID, UINT nBarID, CFont* pFont);
    // Fills the news bar and sizes the host for its rows.
    void ShowNewsBar();
    CNewsBarWnd* GetNewsBarWnd() { return &m_wndNews; }


protected:
    void LayoutControls(int cx, int cy) override;
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg LRESULT OnColorSetChange(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CNewsBarWnd m_wndNews;
    BOOL m_bShown = FALSE;
};
