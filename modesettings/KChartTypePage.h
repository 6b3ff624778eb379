// Page 2 of the K-line sheet: the main chart's kind and price scale, both
// for every frequency at once, as the radios are clicked.
#pragma once

#include "modesettings/KChartSheetPage.h"

class CKChartTypePage : public CKChartSheetPage {
public:
    CKChartTypePage();

    // The radio of chart kind 0 to 6.
    static int KindRadio(int nKind);

    void LoadData() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void StoreChoices(int nClicked);
};
