// Page 3 of the K-line sheet: the overlays of the main chart at the
// settings' frequency: six averages with their periods, the Alligator, the
// MA channel, the Bollinger band, the SAR and the CDP lines; written on OK.
#pragma once

#include "modesettings/KChartSheetPage.h"
#include "outside/muUI/MUSpinBox.h"

#include <array>

class CKChartOverlayPage : public CKChartSheetPage {
public:
    CKChartOverlayPage();

    void LoadData() override;
    BOOL SaveData() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    std::array<CMUSpinBox, 6> m_spinMA;
    std::array<int, 6> m_nMA = {{5, 10, 20, 30, 60, 240}};
};
