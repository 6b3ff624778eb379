// The page of the sector settings sheet: the money-flow group and its
// subgroup, the layout, which areas show, the measure tab and the grid's
// page cycling.
#pragma once

#include "modesettings/ModePropertyPage.h"
#include "platform/kit.h"

class CSectorGroupTables;
class CSectorModeData;

#define SECTOR_MODE_PAGE 8424

class CSectorModePage : public CModePropertyPage {
public:
    explicit CSectorModePage(const CSectorGroupTables* pGroups);

    BOOL OnInitDialog() override;
    void LoadData() override;
    BOOL SaveData() override;
    void OnOK() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    CSectorModeData* GetSectorModeData() const;
    // The chosen group's subgroups, SELECT chosen when it is one of them.
    void FillSubgroups(const CString& strSelect);
    CString SelectedGroup() const;

    const CSectorGroupTables* m_pGroups;
    CComboBox m_comboGroup;
    CComboBox m_comboSubgroup;
    CComboBox m_comboLayout;
    CComboBox m_comboType;
};
