// The dock bar at a main window's bottom that hosts the match report bar; it
// docks at the bottom only, is as wide as the page view while the report bar
// is active, and as high as its header and rows.
#pragma once

#include "pages/windows/SizingDialogBar.h"

#include <memory>

class CMatchReportBarWnd;
class CModeData;

class CMatchReportBarHost : public CSizingDialogBar {
public:
    CMatchReportBarHost();
    ~CMatchReportBarHost() override;

    // Docked and hidden; the main window passes title 44302 and bar 59431.
    // The hosted report bar has id 9232.
    BOOL Create(CFrameWnd* pFrame, UINT nTitleID, UINT nBarID, CFont* pFont);
    CMatchReportBarWnd* GetReportBarWnd() const { return m_pReportBar.get(); }
    // Activates the report bar and applies the main window's settings with force.
    void ShowReportBar();
    // A CMatchReportBarData: the report bar takes it and, when its rows or
    // fonts changed or with bForce, the host takes the height of their rows.
    void ApplyModeData(CModeData* pData, BOOL bForce);

protected:
    void LayoutControls(int cx, int cy) override;
    void FitToView() override;
    afx_msg void OnDestroy();
    // 0x604 and 0x60B go on to the report bar.
    afx_msg LRESULT OnPassOn(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    BOOL IsReportBarActive() const;

    std::unique_ptr<CMatchReportBarWnd> m_pReportBar;
};
