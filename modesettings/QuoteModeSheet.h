// The quote pane's settings sheet: a copy of the pane's settings that the
// display page and the group and alert page edit. The opener copies its
// settings in before the run and applies the copy on OK.
#pragma once

#include "modesettings/ModePropertySheet.h"
#include "modesettings/QuoteDisplayPage.h"
#include "modesettings/QuoteGroupAlertPage.h"
#include "panes/quote/QuoteModeData.h"

class CQuoteModeSheet : public CModePropertySheet {
    DECLARE_DYNAMIC(CQuoteModeSheet)
public:
    explicit CQuoteModeSheet(CWnd* pParent);

    CQuoteModeData* GetQuoteModeData() { return &m_ModeData; }
    CModeData* GetModeData() override { return &m_ModeData; }
    // The copy of the sheet that holds PPAGE; NULL outside one.
    static CQuoteModeData* GetModeData(const CModePropertyPage* pPage);

    void OnRestoreDefaults() override;
    BOOL OnSaveAsDefault() override;

private:
    static CQuoteModeData* GetDefaultSettings();

    CQuoteModeData m_ModeData;
    CQuoteDisplayPage m_pageDisplay;
    CQuoteGroupAlertPage m_pageGroupAlert;
};
