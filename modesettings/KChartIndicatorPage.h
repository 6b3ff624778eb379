// Page 4 of the K-line sheet: which of the six sub-chart slots the chart
// shows at the settings' frequency; written on OK.
#pragma once

#include "modesettings/KChartSheetPage.h"

class CKChartIndicatorPage : public CKChartSheetPage {
public:
    CKChartIndicatorPage();

    void LoadData() override;
    BOOL SaveData() override;
};
