// The layout page of the quick report settings sheet: a radio button per
// layout of the pane (7 and 8 are not offered). The page keeps the chosen
// layout until the sheet applies, reading and writing the settings only
// through the sheet's settings object, when it is the quick report's.
#pragma once

#include "modesettings/ModePropertyPage.h"
#include "platform/mfc/Button.h"

#include <array>

class CQuickReportModeData;

#define QUICKREPORT_LAYOUT_PAGE 328

class CQuickReportLayoutPage : public CModePropertyPage {
public:
    static constexpr int FIRST_LAYOUT_ID = 1161;

    CQuickReportLayoutPage();

    BOOL OnInitDialog() override;
    // FALSE when the data exchange fails.
    BOOL SaveData() override;
    void StoreData() override;
    void FetchData() override;
    void LoadData() override;
    BOOL ReadModeData(CModeData* pData) override;
    void WriteModeData(CModeData* pData) override;
    void OnOK() override { SaveData(); }
    BOOL OnApply() override { return SaveData(); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    CModeData* GetSheetModeData() const;

    int m_nLayout = 0;
    std::array<CButton, 9> m_btnLayouts;
};
