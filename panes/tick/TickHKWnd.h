// A tick sub-window that shows one Hong Kong module view filling it, whose
// Hong Kong page is a tick pane of its own. It draws nothing: it makes the
// view when first shown and passes the symbol, refreshes, fonts, showing,
// keys, the drawing-tool switch and printing on; clicks and the focus go to
// its own tick pane. The tick pane knows it by class: the drawing-tool
// message reaches the page through it, and the page's tool window serves as
// the pane's.
#pragma once

#include "panes/tick/HKModuleView.h"
#include "panes/tick/TickChildWnd.h"

class CStockAttr;

#define TICK_HK_VIEW_ID 9116

class CTickHKWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickHKWnd)
public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void DrawContent(CDC*) override {}
    void OnSymbolChange() override;
    // The page is a pane of its own: the hub's notifications reach it itself.
    void OnZNDataNotify(int, void*, BOOL) override {}
    void OnChangeFontSize() override;
    void OnColorSetChange() override;
    // The view is made the first time the host shows.
    void OnWindowStatus(BOOL bShown) override;
    void OnRefresh() override;
    void Print(CDC* pDC, int nScale) override;
    void SetWindowStatus(BOOL bShown) override { OnWindowStatus(bShown); }
    // Switching on hands the page the cross-hair (tool 13); off sends nothing.
    void EnableDrawTool(BOOL bEnable) override;

    CHKModuleView* GetHostedView() const { return m_pHostedView; }
    // The hosted view's page; NULL while it has no window.
    CWnd* GetPageWnd() const;
    BOOL CreateHostedView();
    void SyncStockAttr();
    // The page view that holds this window's tick pane, and its parent.
    CWnd* GetOuterPageView();
    CWnd* GetOuterPageViewParent();
    BOOL IsViewCreated() const { return m_bViewCreated; }

protected:
    // A view of the Hong Kong module pages' class; NULL without it.
    virtual CHKModuleView* MakeView();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg LRESULT OnDrawToolMode(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    BOOL HasView() const { return m_pHostedView != NULL && ::IsWindow(m_pHostedView->GetSafeHwnd()); }

    // The view goes with its window, as every page view content does.
    CHKModuleView* m_pHostedView = NULL;
    CStockAttr* m_pStockAttr = NULL;
    BOOL m_bViewCreated = FALSE;
};
