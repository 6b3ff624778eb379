// The bid/ask pane's second wizard page: the chart part (type, tabs,
// frequency, line width, rotation and its cycle time), the table part (data
// mode and twelve columns), the price limits and the data items loaded.
// The items and the limits come from the wizard's copy each time the page
// is filled; items 4 and 5 belong to TSE.TW and OTC.TW.
#pragma once

#include "modesettings/wizard/WizardSettingsPage.h"
#include "outside/muUI/MUSpinBox.h"
#include "outside/muUI/MuLineWidthComboBox.h"
#include "platform/mfc/Button.h"

#include <array>

class CBidAskModeData;

namespace wizpages {

class CBidAskLayoutPage : public CWizardSettingsPage {
public:
    CBidAskLayoutPage();

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    // Refused with a message when neither part is shown, when chosen items
    // are asked for with none ticked, when the table has no column, and by
    // the cycle time's own check while rotating.
    BOOL SaveData() override;
    void StoreData() override;
    void LoadData() override;
    BOOL ReadModeData(CModeData* pModeData) override;
    void WriteModeData(CModeData* pModeData) override;
    CBidAskModeData* GetSheetModeData() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    // The layout members, without the items and the limits.
    void WriteLayout(CBidAskModeData* pData);
    // The spin box's time, kept only while rotating and within its range.
    void StoreCycleTime(CBidAskModeData* pData);
    void OnShowChart();
    void OnShowTable();
    void OnItemMode();
    void OnItem();
    void EnableChartPart();
    void EnableTablePart();
    int CountColumns() const;

    CComboBox m_cbChartType;
    std::array<CButton, 6> m_aItemBtn;
    std::array<CButton, 12> m_aColumnBtn;
    CMUSpinBox m_spinCycle;
    CMuLineWidthComboBox m_cbLineWidth;
    int m_nCycleTime = 5;
    std::array<int, 12> m_aShowCol = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    int m_bShowChart = 1;
    int m_bShowTable = 1;
    int m_bShowTab = 1;
    int m_bRotate = 0;
    int m_nDataMode = 0;
    int m_nFreq = 105;
    int m_nChartType = 1;
    int m_nLineWidth = 1;
    int m_bUpDownLimit = 0;
    int m_nDataType = 0;
    std::array<int, 6> m_aItem = {};
};

} // namespace wizpages
