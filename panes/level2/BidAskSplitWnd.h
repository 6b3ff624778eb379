// The bid/ask pane's split window: the chart above and the quote table
// below, either alone, or both with a divider whose drag the settings keep.
// Each event of the pane goes on to whichever parts exist.
#pragma once

#include "panes/PaneSplitWnd.h"

class CBidAskChart;
class CBidAskModeData;
class CBidAskPaneWnd;
class CBidAskQuoteTable;
class CStockKey;

class CBidAskSplitWnd : public CPaneSplitWnd {
    DECLARE_DYNCREATE(CBidAskSplitWnd)
public:
    CBidAskSplitWnd() = default;

    // What a part of the split window (its chart or table) reads through it;
    // NULL outside one.
    static CBidAskSplitWnd* Of(const CWnd* pPart);
    static CBidAskPaneWnd* PaneOf(const CWnd* pPart);
    static CBidAskModeData* ModeDataOf(const CWnd* pPart);
    static CStockKey* StockKeyOf(const CWnd* pPart);

    CBidAskPaneWnd* GetPaneWnd() const;
    CBidAskModeData* GetModeData() const;
    CStockKey* GetStockKey() const;
    CBidAskChart* GetChart() const;
    CBidAskQuoteTable* GetTable() const;
    BOOL IsPageSplitterTracking() const;
    void SetPaneDirty(BOOL bDirty);

    // The parts that should show; the pane count after.
    int ShowParts(BOOL bChart, BOOL bTable, BOOL bHasChart, BOOL bHasTable);
    void OnDataNotify(int nKind);
    void RecalcPanes();
    void ResetChart();
    void ReloadPanes();
    void OnRefresh();
    void OnColorSetChange();
    void OnFontChange();
    void OnModeChange(int n);
    void ReleaseChartTools();
    virtual void RefreshPanes();
    // A pane of the current class below pPane (the chart stays pane 0).
    BOOL SplitPane(CWnd* pPane, LPARAM lParam);
    // The least heights a divider drag leaves the chart and the table.
    int GetMinChartHeight() const;
    int GetMinTableHeight() const;

    void OnDrawPaneBorder(CDC* pDC, CWnd* pPane, const CRect& rect) override;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // Invalidates, or marks the pane dirty while the page's divider moves.
    void Repaint(CWnd* pWnd, const CRect* pRect);
    int GetRowHeight() const;

    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()
};
