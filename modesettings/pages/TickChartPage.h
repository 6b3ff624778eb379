// The tick pane's third wizard page: the tick chart's kind, vertical scale
// with its percentage band, labels, line colours and width, the benchmark
// and average lines, and the odd-lot marks of a symbol that trades odd lots.
#pragma once

#include "modesettings/pages/TickWizardPage.h"
#include "outside/muUI/MUSpinBox.h"
#include "outside/muUI/MuLineWidthComboBox.h"

namespace wizpages {

class CTickChartPage : public CTickWizardPage {
public:
    CTickChartPage();

    BOOL OnInitDialog() override;
    void LoadData() override;
    BOOL ReadModeData(CModeData* pModeData) override;
    void WriteModeData(CModeData* pModeData) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

private:
    void CheckOne(const int* pIDs, int nCount, int nChecked);
    // 1 + the index of the first checked of PIDS, 1 when none is.
    int FirstChecked(const int* pIDs, int nCount) const;
    void ShowOddLotChecks();
    BOOL OnClicked(int nID);

    CMUSpinBox m_spinPercent;
    CMuLineWidthComboBox m_cbLineWidth;
    int m_nPercent = 3;
    int m_nChart = 0;
    int m_nYScale = 0;
    int m_nYLabel = 0;
    int m_nLineColor = 0;
    int m_nLineWidth = 1;
    int m_bShowBenchmark = 0;
    int m_bShowMOPrice = 0;
    int m_bShowAlertPrice = 0;
    int m_bShowAvgLine = 1;
    int m_bOddPriceDif = 0;
    int m_bOddPrice = 0;
};

} // namespace wizpages
