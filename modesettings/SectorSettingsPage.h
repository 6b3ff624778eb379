// The page of the sector settings sheet: the sector group and sub-group,
// the table part (fields, header, up/down marks, page cycling), the chart
// part (type, layout, tabs, rotation), the title and the fonts. Most
// choices go into the working copy as they are made; the fields, the cycle
// seconds and the faces when the sheet applies.
#pragma once

#include "modesettings/ModePropertyPage.h"
#include "outside/muUI/MUSpinBox.h"
#include "panes/sector/SectorGroupTables.h"
#include "platform/mfc/ComboBox.h"

class CSectorModeData;

class CSectorSettingsPage : public CModePropertyPage {
public:
    CSectorSettingsPage();

    BOOL OnInitDialog() override;
    void LoadData() override;
    // Refused with 43504 without the table and the chart, with 43522
    // without a field.
    BOOL SaveData() override;
    BOOL OnApply() override { return SaveData(); }
    void OnOK() override {}

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    CSectorModeData* GetSectorModeData() const;
    void FillGroups();
    void FillSubgroups();
    void OnGroupChange();
    void OnSubgroupChange();
    // A group without sub-groups has type 1, no rotation and fields 1 to 4
    // only.
    void TakeGroupMarker(const CString& strGroup);
    void EnableTablePart();
    void EnableChartPart();
    void DisableChartPart();
    void SwitchChartPart();
    void OnChartRotate();
    CString SelectedGroup() const;

    CComboBox m_comboGroup;
    CComboBox m_comboSubgroup;
    CComboBox m_comboSize;
    CComboBox m_comboText;
    CComboBox m_comboDigit;
    CMUSpinBox m_spinCycle;
    CMUSpinBox m_spinChartCycle;
    CSectorGroupTables m_groups;
    BOOL m_bNoSubgroups = FALSE;
    int m_nCycleSec = 3;
    int m_nChartCycleSec = 3;
};
