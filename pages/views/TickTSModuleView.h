// The money market's deal list page (view type 19): SIRQ.TW's deals in the
// module pane's list under the pane's detail strip. The page's filter text (0x700) goes on to the list,
// and the list's state text is kept in the history's address record.
#pragma once

#include "pages/views/TickChartModuleViews.h"
#include "panes/tick/TickPaneTSModuleWnd.h"

class CTickTSModuleWnd;

class CTickTSBaseModuleWnd : public CTickChartBaseModuleWnd {
    DECLARE_DYNCREATE(CTickTSBaseModuleWnd)
public:
    CTickTSBaseModuleWnd();

    // A page come back to through the history shows the list as it was left.
    void InitialUpdate() override;
    BOOL GetStateText(CString* pText) override;
    // A printed page gets the frame's title and its page number above, the
    // time below.
    void Print(CDC* pDC, int nKind, int nMode, CPrintInfo* pInfo) override;
    CTickTSModuleWnd* GetList();
    CTickPaneTSModuleWnd& GetTSPane() { return *m_pTSPane; }

protected:
    afx_msg LRESULT OnFilterText(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    explicit CTickTSBaseModuleWnd(CTickPaneTSModuleWnd* pPane);

    CTickPaneTSModuleWnd* m_pTSPane;
};
