// The K-line pane's settings sheet: one copy of the chart settings that all
// its pages edit, and which of the four pages the opener asked for. The
// opener copies its settings in before the run and applies the copy on OK.
#pragma once

#include "charts/settings/KChartModeData.h"
#include "modesettings/KChartGeneralPage.h"
#include "modesettings/KChartIndicatorPage.h"
#include "modesettings/KChartOverlayPage.h"
#include "modesettings/KChartTypePage.h"
#include "modesettings/ModePropertySheet.h"

#include <array>

class CKChartModeSheet : public CModePropertySheet {
    DECLARE_DYNAMIC(CKChartModeSheet)
public:
    // Page set 2: pages 3 and 4; 3: page 4 alone; any other: all four.
    CKChartModeSheet(CWnd* pParent, int nPageSet);
    // No page until AddPagesByShowPan.
    explicit CKChartModeSheet(CWnd* pParent);

    // nKind 0: page 2; 1: pages 3 and 4; other: every page; each only when
    // the copy's ShowPan entry for it is set.
    void AddPagesByShowPan(int nKind);

    // Runs a sheet of the page set on a copy of COPY; COPY takes the edited
    // settings only when the sheet ends with OK.
    static BOOL EditSettings(CWnd* pParent, int nPageSet, BOOL bDefaultButtons, CKChartModeData& copy);

    CKChartModeData* GetKChartModeData() { return &m_ModeData; }
    // Page n (1 to 4) was asked for.
    BOOL HasPage(int nPage) const;

    BOOL OnInitDialog() override;
    void OnRestoreDefaults() override;
    BOOL OnSaveAsDefault() override;

protected:
    // Alt and a page's letter show it; pages not added are skipped.
    afx_msg void OnPageMnemonic(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    void AddFlaggedPages();
    // The mode's default settings in the default pane item; NULL without.
    static CKChartModeData* GetDefaultSettings();

    CKChartModeData m_ModeData;
    CKChartGeneralPage m_pageGeneral;
    CKChartTypePage m_pageType;
    CKChartOverlayPage m_pageOverlay;
    CKChartIndicatorPage m_pageIndicator;
    std::array<int, 4> m_bPage = {{1, 1, 1, 1}};
    std::array<CButton, 4> m_btnMnemonic;
};
