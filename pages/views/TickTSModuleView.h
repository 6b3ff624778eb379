// The money market's deal list page (view type 19): SIRQ.TW's deals in the
// module pane's list. The page's filter text (0x700) goes on to the list,
// and the list's state text is kept in the history's address record.
#pragma once

#include "pages/views/TickChartModuleViews.h"

class CTickTSModuleWnd;

class CTickTSBaseModuleWnd : public CTickChartBaseModuleWnd {
    DECLARE_DYNCREATE(CTickTSBaseModuleWnd)
public:
    CTickTSBaseModuleWnd();

    // A page come back to through the history shows the list as it was left.
    void InitialUpdate() override;
    BOOL GetStateText(CString* pText) override;
    CTickTSModuleWnd* GetList();

protected:
    afx_msg LRESULT OnFilterText(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
