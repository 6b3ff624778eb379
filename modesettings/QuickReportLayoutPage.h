// The layout page of the quick report settings sheet: a list of the pane's
// nine layouts, by name, the chosen one the page the pane shows.
#pragma once

#include "modesettings/ModePropertyPage.h"
#include "platform/kit.h"

class CQuickReportModeData;

#define QUICKREPORT_LAYOUT_PAGE 328
// Layout n is named by string QUICKREPORT_LAYOUT_NAME + n.
#define QUICKREPORT_LAYOUT_NAME 51055

class CQuickReportLayoutPage : public CModePropertyPage {
public:
    static constexpr int LIST_ID = 1250;

    CQuickReportLayoutPage();

    BOOL OnInitDialog() override;
    void LoadData() override;
    BOOL SaveData() override;
    void OnOK() override;

    CListBox* GetList() { return m_list.GetSafeHwnd() != NULL ? &m_list : nullptr; }

private:
    CQuickReportModeData* GetQuickReportModeData() const;

    CListBox m_list;
};
