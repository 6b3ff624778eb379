// What the K-line sheet's pages share: the sheet's settings copy, OK running
// the page's check and store, and check 1195, which says whether the mode
// tool bar offers the page (the page's ShowPan entry).
#pragma once

#include "modesettings/ModePropertyPage.h"

class CKChartModeData;

class CKChartSheetPage : public CModePropertyPage {
public:
    CKChartSheetPage(UINT nIDTemplate, int nShowPan) : CModePropertyPage(nIDTemplate), m_nShowPan(nShowPan) {}

    // The copy of the sheet that holds the page; NULL outside one.
    CKChartModeData* GetKChartModeData() const;

    BOOL OnInitDialog() override;
    BOOL OnApply() override { return SaveData(); }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void LoadPageCheck();

private:
    int m_nShowPan;
};
