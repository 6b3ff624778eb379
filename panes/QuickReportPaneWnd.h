// The window of mode 15, the quick report pane: it draws nothing of its own
// and shows one of its page dialogs over its whole client area. Of its pages
// the futures and options positions dialog is built; it is the one shown.
#pragma once

#include "panes/PaneWnd.h"

#include <memory>

class CMiniFutOptPositionDlg;

// The command a page takes when it comes up.
#define QUICKREPORT_CMD_PAGEUP 6496
// Posted to the shown page: it asks for its data anew.
#define QUICKREPORT_WM_QUERY 0x563
#define QUICKREPORT_WM_COLORSET 0x604

class CQuickReportPaneWnd : public CPaneWnd {
    DECLARE_DYNCREATE(CQuickReportPaneWnd)
public:
    CQuickReportPaneWnd();
    ~CQuickReportPaneWnd() override;

    void InitialUpdate() override;
    void DrawPane(CDC* pDC) override;
    void OnShowView(BOOL bShow) override;
    void SetPaneActive(BOOL bActive) override;
    BOOL OnPageBroadcast(int) override { return FALSE; }
    BOOL HandleKey(UINT) override { return FALSE; }
    BOOL QueryAcceptSymbol(CString*, int* pResult) override;
    BOOL GetPrintScale(int* pScale) override;

    // The page shown; NULL before the pane's set-up.
    CWnd* GetActivePage() const;
    CMiniFutOptPositionDlg* GetPositionsPage() const { return m_pPositions.get(); }

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg LRESULT OnColorSet(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // The page's window made, told of the trade connection and shown.
    CWnd* BringUpPage();
    void PostQuery();

    std::unique_ptr<CMiniFutOptPositionDlg> m_pPositions;
};
