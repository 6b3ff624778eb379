// The tick pane's second wizard page: the five layouts as pictures, the kind
// of the free sub-window the layout allows, tabs and their alignment, the
// title and group lines, the rotation of the sub-windows with its interval,
// and the fonts.
#pragma once

#include "modesettings/TickLayoutIcons.h"
#include "modesettings/pages/TickWizardPage.h"
#include "outside/muUI/MUSpinBox.h"
#include "platform/mfc/ComboBox.h"
#include "platform/mfc/ToolTipCtrl.h"

namespace wizpages {

class CTickLayoutPage : public CTickWizardPage {
public:
    CTickLayoutPage();

    BOOL OnInitDialog() override;
    void LoadData() override;
    BOOL ReadModeData(CModeData* pModeData) override;
    void WriteModeData(CModeData* pModeData) override;

    // Layout NLAYOUT's kinds; NKIND kept when the layout shows it, else the
    // layout's default (always with BUSEDEFAULT); the chosen kind taken.
    void FillSubchartCombo(int nLayout, BOOL bUseDefault, int nKind);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    void OnLayoutIcon(int nID);
    BOOL OnSelChange(int nID);

    CComboBox m_cbSubchart;
    CComboBox m_cbFontSize;
    CComboBox m_cbTextFace;
    CComboBox m_cbDigitFace;
    CTickLayoutIcons m_icons;
    CToolTipCtrl m_toolTip;
    CMUSpinBox m_spinCycle;
    int m_nCycleTime = 5;
    int m_nFontSize = 0;
    int m_nSubchart = 0;
    int m_nLayout = 4;
    CString m_strTextFontFace;
    CString m_strDigitFontFace;
    int m_bShowTitle = 1;
    int m_bRotate = 0;
    int m_bShowTab = 0;
    int m_nTabAlignType = 2;
    int m_bShowGroupInfo = 0;
};

} // namespace wizpages
