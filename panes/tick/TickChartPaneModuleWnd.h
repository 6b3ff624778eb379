// The tick pane of a module page: settings of its own (one chart, no tabs,
// titles, indicators or benchmarks), a single sub-window kind whose chart
// the module kind chooses, and the symbol the page's address names, else the
// kind's own. It never marks the page modified and is a member of its view,
// not deleted with its window.
#pragma once

#include "panes/tick/TickModeData.h"
#include "panes/tick/TickPaneWnd.h"

class CmuDoc;

class CTickChartPaneModuleWnd : public CTickPaneWnd {
    DECLARE_DYNCREATE(CTickChartPaneModuleWnd)
public:
    // 0 the plain module chart; 1 the market's rates; 2 and 3 the term rates;
    // 4 the market's deals as a list.
    void SetModuleKind(int nKind) { m_nModuleKind = nKind; }
    int GetModuleKind() const { return m_nModuleKind; }
    // The sub-window class of a module kind; any unknown kind is kind 0's.
    static CRuntimeClass* ChildClassOf(int nKind);
    // The symbol a kind opens when the page's address names none; empty for 0.
    static CString DefaultSymbolOf(int nKind);

    CTickModeData* GetModeData(int nMode) override;
    CRuntimeClass* GetChildClass(int nIndex) override;
    void SetPageModified(int nLevel) override;
    // Only the settings' benchmark list is emptied: a rate shows alone.
    void LoadBenchmark(CTickModeData* pData, CStockKey* pKey, BOOL bReload) override;
    BOOL IsToolChildActive(CToolPaneBase* pChild) override;

    // The page document of the view that holds the pane.
    CmuDoc* GetPageDocument();
    // The address's query, trimmed; else the settings' symbol.
    CString GetPageSymbol();
    // Nothing when the pane shows strSymbol already.
    void SetSymbol(const CString& strSymbol);
    void RedrawChart();
    void UpdateFontSizeCmd(CCmdUI* pCmdUI) { m_ModeData.OnUpdateFontSizeCmd(pCmdUI); }

protected:
    void InitModuleSettings();
    void PostNcDestroy() override {}

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnFrameCommand(UINT nID);
    DECLARE_MESSAGE_MAP()

    CTickModeData m_ModeData;
    int m_nModuleKind = 0;
};
