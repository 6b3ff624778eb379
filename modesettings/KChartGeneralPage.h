// Page 1 of the K-line sheet: the bar frequency, the symbol lock, the
// rotation through the watch list and the display flags. Clicks and choices
// write the copy at once; the rotation time is checked and written on OK.
#pragma once

#include "modesettings/KChartSheetPage.h"
#include "outside/muUI/MUSpinBox.h"
#include "platform/kit.h"

class CKChartGeneralPage : public CKChartSheetPage {
public:
    CKChartGeneralPage();

    void LoadData() override;
    BOOL SaveData() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void FillFrequencies(int nFreq);
    void StoreChoices();

    CComboBox m_comboFreq;
    CMUSpinBox m_spinCycle;
    int m_nCycle = 5;
};
