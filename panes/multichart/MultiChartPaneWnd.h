// The pane of mode 12: a thin host for the multi-chart window, which fills
// it, and the key pool the window subscribes its symbols through. It turns
// the page's messages and the pane commands into calls on the window.
#pragma once

#include "outside/muStock/StockkeyPoolMgr.h"
#include "panes/PaneWnd.h"
#include "panes/multichart/MultiChartBase.h"

class CMultiChartModeData;

class CMultiChartPaneWnd : public CPaneWnd {
    DECLARE_DYNCREATE(CMultiChartPaneWnd)
public:
    CMultiChartPaneWnd();
    ~CMultiChartPaneWnd() override = default;

    CMultiChartModeData* GetMultiChartData();
    CStockkeyPoolMgr* GetKeyPool() { return &m_keyPool; }
    CMultiChartBase& GetChart() { return m_chart; }
    // While the page's splitter moves, repaints wait.
    BOOL IsRedrawDeferred() { return IsPageSplitterTracking(); }
    void RefreshModeTabs();
    // Takes over what the edited copy changed, field by field; TRUE when the
    // pane needs a repaint.
    BOOL ApplyEditedSettings(CMultiChartModeData* pOld, const CMultiChartModeData* pNew);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void InitialUpdate() override;
    void PrintAt(CDC* pDC, int nScale, int nArg, CRect rcPage, int dx, int dy) override;
    int Print(CDC* pDC, int nScale) override;
    BOOL WantKeyMessage(MSG*) override { return FALSE; }
    BOOL AcceptSymbol(CString* pSymbol) override;
    CWnd* GetDrawToolWnd() override { return &m_chart; }
    CString GetPaneTitle(BOOL bFull) override;
    void SetPaneActive(BOOL bActive) override;
    BOOL GetActiveSymbolID(CString* pID) override;
    CObject* GetActiveSymbolList() override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnSysColorChange();
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnFontSize(UINT nID);
    afx_msg void OnSettings();
    afx_msg void OnAddSymbol();
    afx_msg void OnResetSystemPages();
    afx_msg LRESULT OnDataNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSymbolChange(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListChange(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnColorSetChange(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLoginNotify(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CMultiChartBase m_chart;
    CStockkeyPoolMgr m_keyPool;
};
