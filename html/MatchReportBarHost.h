// The dock bar at a main window's bottom that hosts the match report bar; it
// docks at the bottom only and is as wide as the work area.
#pragma once

#include "pages/windows/SizingDialogBar.h"

#include <memory>

class CMatchReportBarData;
class CMatchReportBarWnd;

class CMatchReportBarHost : public CSizingDialogBar {
public:
    CMatchReportBarHost();
    ~CMatchReportBarHost() override;

    // Docked and hidden; the main window passes title 44302 and bar 59431.
    // The hosted report bar has id 9232.
    BOOL Create(CFrameWnd* pFrame, UINT nTitleID, UINT nBarID, CFont* pFont);
    CMatchReportBarWnd* GetReportBarWnd() const { return m_pReportBar.get(); }
    // Lays the bar out the first time, gives it the settings and, when the
    // rows or fonts changed or bForce, takes the height of their rows.
    void ApplyBarSettings(CMatchReportBarData* pData, BOOL bForce);

protected:
    void LayoutControls(int cx, int cy) override;
    afx_msg void OnDestroy();
    afx_msg LRESULT OnColorSetChange(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    std::unique_ptr<CMatchReportBarWnd> m_pReportBar;
};
