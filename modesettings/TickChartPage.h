// Page 2 of the tick sheet: how the pane's tick chart is drawn: its kind,
// scale and percentage band, labels, line colour and width, the volume part,
// the benchmark and indicator marks, the average line and the odd-lot marks.
#pragma once

#include "modesettings/TickSheetPage.h"
#include "modesettings/TickVolumeControls.h"
#include "outside/muUI/MUSpinBox.h"
#include "outside/muUI/MuLineWidthComboBox.h"

class CTickChartPage : public CTickSheetPage {
public:
    CTickChartPage();

    BOOL OnInitDialog() override;
    void LoadData() override;
    BOOL SaveData() override;
    void OnOK() override { SaveData(); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    void CheckOne(const int* pIDs, int nCount, int nChecked);
    void LoadOddLot(int nID, BOOL bOn);

    CMUSpinBox m_spinPercent;
    CMuLineWidthComboBox m_comboLineWidth;
    int m_nPercent = 3;
    CTickVolumeControls m_volume;
};
