// The tick chart module pages: a page view content holding one module tick
// pane, which shows one chart. Input, refreshes, colour sets, font sizes and
// the drawing-tool commands go on to the pane; a typed symbol is not taken.
// The money-market views set the module kind in their constructors.
#pragma once

#include "html/TickChartChequeRateHtmlWnd.h"
#include "base/FontSetting.h"
#include "pages/views/ChildViewWnd.h"
#include "panes/tick/MoneyMarketFilter.h"
#include "panes/tick/btnWnd.h"
#include "tools/CtrlWnd.h"
#include "panes/tick/TickChartPaneModuleWnd.h"

#include <functional>
#include <memory>

#define TICKMODULE_PANE_ID 9285

class CModeData;

class CTickChartBaseModuleWnd : public CChildViewWnd {
    DECLARE_DYNCREATE(CTickChartBaseModuleWnd)
public:
    CTickChartBaseModuleWnd();
    ~CTickChartBaseModuleWnd() override;

    void InitialUpdate() override;
    // The view's windows at their places, scaled to the page; modes 1 and 2
    // centre it and leave room above.
    void Print(CDC* pDC, int nUnused, int nMode, CPrintInfo* pInfo) override;
    BOOL GetActiveSymbolID(CString* pOut) override;
    // The pane's settings; NULL before its window exists.
    virtual CModeData* GetModeData();

    CTickChartBaseModuleWnd* SetModuleKind(int nKind);
    int GetModuleKind() const { return m_nModuleKind; }
    CTickChartPaneModuleWnd& GetPane() { return m_wndPane; }

protected:
    // A view whose pane is of a class of its own hands it over to keep.
    explicit CTickChartBaseModuleWnd(CTickChartPaneModuleWnd* pPane);
    // The pane fills the view; a view with controls above it places them first.
    virtual void LayoutContent(int cx, int cy);
    // After a font-size or colour-set change reached the pane.
    virtual void OnPaneLookChanged() {}
    // What the view shows above the pane, printed at scale s with the DC's
    // origin at the view's.
    virtual void PrintAbovePane(CDC*, int) {}
    // The DC's origin moves to the window's place in the view while it prints.
    void PrintAtPlace(CDC* pDC, CWnd& wnd, int s, const std::function<void()>& print);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnColorSetChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDrawToolMode(WPARAM wParam, LPARAM lParam);
    afx_msg void OnFontSize(UINT nID);
    afx_msg void OnUpdateFontSize(CCmdUI* pCmdUI);
    afx_msg void OnDrawToolCommand(UINT nID);
    afx_msg void OnUpdateDrawToolCommand(CCmdUI* pCmdUI);
    afx_msg void OnUpdateNoteToolCommand(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

    std::unique_ptr<CTickChartPaneModuleWnd> m_pPane;
    CTickChartPaneModuleWnd& m_wndPane;
    int m_nModuleKind = 0;
};

// The money-market rate page (view type 18): the market's deal rates of
// "SIRQ.TW" under the deal filter the page hands over as text (0x700).
class CTickChartChequeRateBaseModuleWnd : public CTickChartBaseModuleWnd, public CMoneyMarketFilterHost {
    DECLARE_DYNCREATE(CTickChartChequeRateBaseModuleWnd)
public:
    CTickChartChequeRateBaseModuleWnd();

    // The detail page hands over the filter the history kept for the page.
    void InitialUpdate() override;
    const CMoneyMarketFilter& GetDealFilter() const override { return m_filter; }
    CTickChartChequeRateHtmlWnd& GetDetailPage() { return m_wndHtml; }
    int IsCategoryShown(int nIndex) const { return m_filter.IsCategoryShown(nIndex); }
    int IsKindShown(int nIndex) const { return m_filter.IsKindShown(nIndex); }
    BOOL IsTermInRange(int nDays) const { return m_filter.IsTermInRange(nDays); }
    void ResetFilter() { m_filter.Reset(); }
    // The filter's text as the page last handed it, for the history.
    BOOL GetStateText(CString* pText) override;

protected:
    // The detail page takes the top third.
    void LayoutContent(int cx, int cy) override;
    void PrintAbovePane(CDC* pDC, int s) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg LRESULT OnPageColorSetChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPageRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg void OnPageFontSize(UINT nID);
    // lParam a CString*: a text that cannot be read keeps the filter.
    afx_msg LRESULT OnFilterText(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    CTickChartChequeRateHtmlWnd m_wndHtml;
    CMoneyMarketFilter m_filter;
    CString m_strFilterText;
};

// The term-rate page (view type 20): five terms' rate symbols, one at a time,
// chosen in the choice panel above the chart, which shows the trading date.
class CTickChartChequeSymbolRateBaseModuleWnd : public CTickChartBaseModuleWnd {
    DECLARE_DYNCREATE(CTickChartChequeSymbolRateBaseModuleWnd)
public:
    CTickChartChequeSymbolRateBaseModuleWnd();

    void InitialUpdate() override;
    // The term of a symbol, case aside; -1 for none of the five.
    static int TermOf(const CString& strSymbol);
    static CString SymbolOfTerm(int nTerm);
    CCtrlWnd& GetPanel() { return m_wndCtrl; }
    const CFontSetting& GetPanelFontSetting() const { return m_fontSetting; }

protected:
    void LayoutContent(int cx, int cy) override;
    void OnPaneLookChanged() override;
    void PrintAbovePane(CDC* pDC, int s) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnRateButton(UINT nID);
    afx_msg LRESULT OnSetDateText(WPARAM wParam, LPARAM lParam);
    // 6105 to 6107: the chart's font and the panel's own size.
    afx_msg void OnPanelFontSize(UINT nID);
    DECLARE_MESSAGE_MAP()

    CCtrlWnd m_wndCtrl;
    // The panel's size, apart from the chart's.
    CFontSetting m_fontSetting;
};

// The term-rate page with the period strip (view type 21): five terms' rate
// symbols, chosen in the strip above the chart, which shows the trading date.
class CTickChartChequeAccRateBaseModuleWnd : public CTickChartBaseModuleWnd, public CPeriodStripHost {
    DECLARE_DYNCREATE(CTickChartChequeAccRateBaseModuleWnd)
public:
    CTickChartChequeAccRateBaseModuleWnd();

    void InitialUpdate() override;
    CModeData* GetModeData() override { return CTickChartBaseModuleWnd::GetModeData(); }
    void OnPeriodSelected(int nIndex) override;
    static int TermOf(const CString& strSymbol);
    static CString SymbolOfTerm(int nTerm);
    CbtnWnd& GetStrip() { return m_wndStrip; }

protected:
    void LayoutContent(int cx, int cy) override;
    void OnPaneLookChanged() override;
    void PrintAbovePane(CDC* pDC, int s) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()

    CbtnWnd m_wndStrip;
};
