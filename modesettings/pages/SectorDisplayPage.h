// The sector pane's second wizard page: the table with its eight field
// columns, header, up/down symbols and cycling; the chart with its type,
// layout, tab strip and rotation; and the index information and scatter
// choices. A national-index group has no fields 5 to 8, one chart type, no
// rotation and neither index choice.
#pragma once

#include "modesettings/wizard/WizardSettingsPage.h"
#include "outside/muUI/MUSpinBox.h"

#include <array>

class CSectorModeData;

namespace wizpages {

class CSectorDisplayPage : public CWizardSettingsPage {
public:
    CSectorDisplayPage();

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL SaveData() override;
    void StoreData() override;
    void LoadData() override;
    BOOL ReadModeData(CModeData* pModeData) override;
    void WriteModeData(CModeData* pModeData) override;
    CSectorModeData* GetSheetModeData() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnShowTable();
    afx_msg void OnFieldClick(UINT nID);
    afx_msg void OnCycleMode();
    afx_msg void OnShowHeader();
    afx_msg void OnShowUpDownSymbol();
    afx_msg void OnShowChart();
    afx_msg void OnTypeClick();
    afx_msg void OnLayoutClick();
    afx_msg void OnChartRotate();
    afx_msg void OnShowTab();
    afx_msg void OnShowIdxInfo();
    afx_msg void OnShowScatter();
    DECLARE_MESSAGE_MAP()

private:
    void EnableTable(BOOL bEnable);
    void EnableChart(BOOL bEnable, BOOL bNational);
    void ShowChartCycle();
    void ShowIndexChoices();
    BOOL AnyFieldShown() const;

    CMUSpinBox m_spinChartCycle;
    CMUSpinBox m_spinCycle;
    int m_nChartCycleTime = 3;
    int m_nCycleSec = 3;
    BOOL m_bShowTable = 1;
    BOOL m_bShowChart = 1;
    BOOL m_bShowTab = 1;
    BOOL m_bShowHeader = 1;
    BOOL m_bShowUpDownSymbol = 1;
    std::array<BOOL, 8> m_abShowField = {1, 1, 1, 1, 1, 1, 1, 1};
    BOOL m_bCycleMode = 0;
    BOOL m_bChartRotate = 1;
    int m_nType = 2;
    int m_nLayout = 1;
    BOOL m_bShowIdxInfo = 0;
    BOOL m_bShowScatter = 0;
    BOOL m_bNational = FALSE;
};

} // namespace wizpages
