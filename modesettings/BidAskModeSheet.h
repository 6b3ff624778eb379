// The bid/ask pane's settings sheet: a copy of the pane's settings that
// the display and chart pages edit. The opener copies its settings in
// before the run and applies the copy on OK.
#pragma once

#include "modesettings/BidAskChartPage.h"
#include "modesettings/BidAskDisplayPage.h"
#include "modesettings/ModePropertySheet.h"
#include "panes/level2/BidAskModeData.h"


class CBidAskModeSheet : public CModePropertySheet {
    DECLARE_DYNAMIC(CBidAskModeSheet)
public:
    explicit CBidAskModeSheet(CWnd* pParent);

    CBidAskModeData* GetBidAskModeData() { return &m_ModeData; }
    CModeData* GetModeData() override { return &m_ModeData; }
    // The copy of the sheet that holds PPAGE; NULL outside one.
    static CBidAskModeData* GetModeData(const CModePropertyPage* pPage);

    BOOL OnInitDialog() override;
    void OnRestoreDefaults() override;
    BOOL OnSaveAsDefault() override;

private:
    static CBidAskModeData* GetDefaultSettings();

    CBidAskModeData m_ModeData;
    CBidAskDisplayPage m_pageDisplay;
    CBidAskChartPage m_pageChart;
};
