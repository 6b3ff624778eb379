// The window of mode 15, the quick report pane: it draws nothing of its own
// and shows one of its six views over its whole client area, the one its
// settings' "Layout" chooses: the order and match report dialog for layouts
// 0 to 2, the futures and options positions dialog for layout 4, and for
// layouts 3 and 5 to 8 the holdings, web and quick order views. It keeps
// every view's object; only the shown one has a window.
#pragma once

#include "panes/PaneWnd.h"
#include "panes/QuickReportViewHolder.h"

#include <vector>

class CMiniFutOptPositionDlg;
class CQuickReportPane;
class CQuickReportModeData;

// The command a page takes when it comes up.
#define QUICKREPORT_CMD_PAGEUP 6496
// Posted to the shown page: it asks for its data anew.
#define QUICKREPORT_WM_QUERY 0x563
#define QUICKREPORT_WM_COLORSET 0x604
#define QUICKREPORT_CMD_SETTINGS 6115
// Told to the page brought up: wParam the main window that owns the pane.
#define QUICKREPORT_WM_MAINFRAME 0x5E0
#define QUICKREPORT_LAYOUT_POSITIONS 4
// Layouts below it show the report dialog.
#define QUICKREPORT_LAYOUT_REPORTS 3
// Layout n is named by string QUICKREPORT_LAYOUT_NAME + n.
#define QUICKREPORT_LAYOUT_NAME 51055
#define QUICKREPORT_PANE_MENU 9652
// The system pages reset by the main window, and the pane zoomed by the page.
#define QUICKREPORT_CMD_RESET_SYSTEM 6121
#define QUICKREPORT_CMD_ZOOM 6206
#define QUICKREPORT_PRINT_NOTICE 59499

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
    // The reports are of accounts: a symbol typed over the page never lands here.
    BOOL AcceptSymbol(CString*) override { return FALSE; }
    BOOL GetPrintScale(int* pScale) override;
    void PrintAt(CDC* pDC, int nScale, int nArg, CRect rcPage, int dx, int dy) override;
    // The background and only the report's print notice, centred.
    int Print(CDC* pDC, int nScale) override;
    void RedrawIfDirty(BOOL bDefer) override;
    // The layout's name (none past layout 5) and one blank before the mode's.
    CString GetPaneTitle(BOOL bFull) override;

    // The pane item's settings of mode 15; NULL without a pane item.
    virtual CQuickReportModeData* GetQuickReportModeData();
    // The pages made anew for the settings' layout, the chosen one's window
    // made and brought up; that window, NULL when the layout shows none.
    CWnd* RebuildViews();

    // The page shown; NULL before the pane's set-up.
    CWnd* GetActivePage() const;
    CMiniFutOptPositionDlg* GetPositionsPage() const;
    CQuickReportPane* GetReportPage() const;
    const std::vector<CQuickReportViewHolder>& GetViews() const { return m_views; }
    // The page object of that class, made or not; nullptr when none.
    template <class T> T* FindView() const
    {
        for (const CQuickReportViewHolder& view : m_views)
            if (T* p = view.Get<T>())
                return p;
        return nullptr;
    }

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg LRESULT OnColorSet(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSettings();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnResetSystemPages();
    afx_msg void OnZoomPane();
    DECLARE_MESSAGE_MAP()

private:
    int GetLayout();
    void PostQuery();
    // The pane sized again, which places the page, and the page asked to query.
    void PlacePage();

    void DestroyPages();
    // The objects of every view without windows, the web view of kind nHtmlKind.
    void MakeViews(int nHtmlKind);
    // The holder of the settings' layout; nullptr when it shows none.
    CQuickReportViewHolder* FindActiveView();

    std::vector<CQuickReportViewHolder> m_views;
};
