// The dock bar at a main window's bottom that hosts the scrolling news bar; it
// docks at the bottom only, is as wide as the page view once shown, and as
// high as the news bar's rows.
#pragma once

#include "pages/windows/SizingDialogBar.h"
#include "panes/news/NewsBarWnd.h"

class CNewsBarModeData;

class CNewsBarHost : public CSizingDialogBar {
public:
    CNewsBarHost();
    ~CNewsBarHost() override;

    // Docked and hidden; the main window passes title 44302 and bar 59431.
    // The hosted news bar has id 9230.
    BOOL Create(CFrameWnd* pFrame, UINT nTitleID, UINT nBarID, CFont* pFont);
    // Fills the news bar and applies its settings with force.
    void ShowNewsBar();
    // New settings: the height follows their rows when the rows or the font
    // changed, or with bForce.
    void ApplyModeData(const CNewsBarModeData* pData, BOOL bForce);
    // The news bar takes the new settings, refilters and takes the font as
    // they changed; TRUE when the rows or the font changed. FALSE before the
    // bar was first shown.
    BOOL MergeModeData(const CNewsBarModeData* pOld, const CNewsBarModeData* pNew);
    CNewsBarWnd* GetNewsBarWnd() { return &m_wndNews; }
    BOOL IsShown() const { return m_bShown; }

protected:
    void LayoutControls(int cx, int cy) override;
    void FitToView() override;
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    // 0x604 and 0x60B go on to the news bar.
    afx_msg LRESULT OnPassOn(WPARAM wParam, LPARAM lParam);
    afx_msg void OnUpdateNewsBar(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    CNewsBarWnd m_wndNews;
    BOOL m_bShown = FALSE;
};
