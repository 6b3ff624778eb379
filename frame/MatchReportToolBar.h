// The tool bar of the match-report pages: quick-mode buttons and the report
// commands at its front, the search box and its go button at its far end.
#pragma once

#include "frame/MUToolBar.h"

class CMatchReportToolBar : public CMUToolBar {
    DECLARE_SERIAL(CMatchReportToolBar)
public:
    BOOL OnControlsLoaded() override;
    // The quick-mode buttons (and popup 6290) of the listed mode numbers, in
    // list order at the bar's front, replacing the ones there.
    void SetQuickModeButtons(const CUIntArray& arrModes);
    // The quick-mode buttons of the module pages that the trade module's
    // catalogue in the configuration lists.
    void ListTradeModulePages();

protected:
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()
};
