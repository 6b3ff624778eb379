// The tick chart of a module page: the one chart its module pane shows. A
// drawing tool is taken whenever the main window shows a page with content,
// and every show or hide puts the modify tool back and makes the chart its
// pane's drawing-tool window again. The money-market rate charts derive it.
#pragma once

#include "panes/tick/TickChartWnd.h"

class CTickChartModuleWnd : public CTickChartWnd {
    DECLARE_DYNCREATE(CTickChartModuleWnd)
public:
    // -1 asks about the current tool of the window's tool manager.
    BOOL SelectTool(int nToolID) override;
    BOOL IsClickable() override { return TRUE; }
    void EnableDrawTool(BOOL bEnable) override;
    // The main window shows a page document whose view has a content window.
    virtual BOOL HasActiveContentView();
    void OnZNDataNotify(int nKind, void* pData, BOOL bRelevant) override;
    void OnSymbolChange() override;
    // After each update and symbol change: the term-rate charts show the
    // trading date above themselves.
    virtual void UpdateDateLabel() {}
    // The key's trading date as yyyy/mm/dd; "--/--/--" without one.
    static CString TradingDateText(CStockKey* pKey);

protected:
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    DECLARE_MESSAGE_MAP()
};
