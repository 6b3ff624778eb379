// The news pane's settings sheet: it edits a copy of the pane's settings on
// its display page (layout, ticker speed, font, caption line) and its
// filter page (watch list, providers, categories); Alt+G and Alt+R switch
// the pages. OK hands the edited copy back.
#pragma once

#include "modesettings/ModePropertySheet.h"
#include "modesettings/NewsDisplayPage.h"
#include "modesettings/NewsFilterPage.h"
#include "panes/news/NewsModeData.h"

class CNewsModeSheet : public CModePropertySheet {
    DECLARE_DYNAMIC(CNewsModeSheet)
public:
    explicit CNewsModeSheet(CWnd* pParent);

    // COPY takes the edited settings only when the sheet ends with OK.
    static BOOL EditSettings(CWnd* pParent, CNewsModeData& copy);

    CModeData* GetModeData() override { return &m_data; }
    CNewsModeData* GetNewsModeData() { return &m_data; }

    BOOL OnInitDialog() override;
    void OnRestoreDefaults() override;
    BOOL OnSaveAsDefault() override;

private:
    static CNewsModeData* GetDefaultSettings();

    CNewsModeData m_data;
    CNewsDisplayPage m_display;
    CNewsFilterPage m_filter;
};
