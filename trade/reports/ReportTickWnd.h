// The two tick windows under a report page's report: each a tick pane of
// one symbol showing its tick chart and quote board, with settings of its
// own rather than a page's. A click anywhere in one tells the report view
// (WM_REPORT_TICKCLICKED, 1 for the left window, 2 for the right), which
// gives that side the symbol focus; no menu opens and the page never turns
// modified. The windows are the view's members, not deleted with their window.
#pragma once

#include "panes/tick/TickModeData.h"
#include "panes/tick/TickPaneWnd.h"

#define WM_REPORT_TICKCLICKED 0x5FB

class CReportTickWnd : public CTickPaneWnd {
    DECLARE_DYNCREATE(CReportTickWnd)
public:
    CReportTickWnd();

    CTickModeData* GetModeData(int nMode) override;
    CRuntimeClass* GetChildClass(int nIndex) override;
    void SetPageModified(int nLevel) override;
    // A right click anywhere in the window only moves the focus to its side.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    // The side this window reports its clicks as.
    virtual WPARAM GetSide() const { return 1; }
    // The settings the window starts with: its symbol, chart and quote board.
    static void SetUp(CTickModeData& data, LPCTSTR lpszSymbol);
    void PostNcDestroy() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnFontSizeCommand(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    void TellClicked();

    CTickModeData m_data;
};

// The right window: its own second settings, never the first.
class CReportTickWndR : public CReportTickWnd {
    DECLARE_DYNCREATE(CReportTickWndR)
public:
    CReportTickWndR();

    CTickModeData* GetModeData(int nMode) override;

protected:
    WPARAM GetSide() const override { return 2; }

private:
    CTickModeData m_data2;
};
