// The K-line pane (mode 10): one symbol at one bar frequency as a chart. The
// pane holds one chart window at a time, chosen by the chart type of the
// frequency, and drives it through the chart-window protocol; around it a
// data-inspector panel, the scroll bars and five buttons. It keeps what
// outlives a chart window: the symbol's stock key, the watch list, the last
// three bars built from live quotes and the recent history they start from.
#pragma once

#include "charts/HistDataBuffer.h"
#include "outside/muStock/StockkeyPoolMgr.h"
#include "outside/muStock/muStockConstants.h"
#include "outside/muUI/FlatScrollbar.h"
#include "outside/muUI/MUIconButton.h"
#include "panes/PaneWnd.h"
#include "tools/ExamineWnd.h"

#include <functional>
#include <memory>

class CColorSet;
class CKChartCommand;
class CShortcutCodeMap;
class CKChartModeData;
class CStockKey;
class CStockList;
class CTABaseWnd;

#define WM_KCHART_DRAWTOOL 0x603
#define WM_KCHART_CHART_TEXT 0x607
#define WM_KCHART_FORCE_SYMBOL 0x608
#define WM_KCHART_RELAYOUT 0x60C
#define KCHART_ID_SCROLL 8551
#define KCHART_ID_NARROW 8552
#define KCHART_ID_WIDEN 8553
#define KCHART_ID_ZOOM_RESET 8554
#define KCHART_ID_SETTINGS 8555
#define KCHART_ID_FREQ 8558
#define KCHART_ID_ADD_TO_LIST 6118
#define KCHART_ID_ADD_TO_LIST_TOO 6123
#define KCHART_ID_FORWARD 6121
#define KCHART_ID_COMPARE 8638
#define KCHART_ID_FIRST_TYPE 8619
#define KCHART_ID_LAST_TYPE 8625
#define KCHART_ID_FIRST_OVERLAY 8626
#define KCHART_ID_LAST_OVERLAY 8636
#define KCHART_ID_FIRST_INDICATOR 8650
#define KCHART_ID_LAST_INDICATOR 8867
#define KCHART_BUTTON_BITMAP 57
#define KCHART_CHART_ID_BASE 100
#define KCHART_BAR_COUNT 3

class CKChartPaneWnd : public CPaneWnd {
    DECLARE_DYNCREATE(CKChartPaneWnd)
public:
    CKChartPaneWnd();
    ~CKChartPaneWnd() override;

    // The chart window class of a chart type; NULL for 5 and outside 0 to 6.
    static CRuntimeClass* GetChartClass(int nType);
    // Types 0, 1, 2 and 5 share the K-line chart window.
    static BOOL IsKLineFamily(int nType) { return nType == 0 || nType == 1 || nType == 2 || nType == 5; }

    void InitialUpdate() override;
    BOOL HandleKey(UINT nVirtKey) override;
    void DrawPane(CDC* pDC) override;
    void PrintAt(CDC* pDC, int nScale, int nArg, CRect rcPage, int dx, int dy) override { Print(pDC, nScale); }
    int Print(CDC* pDC, int nScale) override;
    void ApplyModeData(CModeData* pNew) override;
    void EnableDrawTool(BOOL bEnable) override;
    BOOL GetActiveSymbolID(CString* pID) override;
    CObject* GetActiveSymbolList() override;
    // Asks the main window to open the symbol's linked page.
    void PostSymbolLink(CStockKey* pKey, CObject* pList);
    BOOL WantKeyMessage(MSG* pMsg) override;
    BOOL AcceptSymbol(CString* pSymbol) override;
    CWnd* GetDrawToolWnd() override;
    void RedrawIfDirty(BOOL) override {}
    CString GetPaneTitle(BOOL bFull) override;
    void SetPaneActive(BOOL bActive) override;
    // The pane starts with the inspector tool.
    void OnModeActivated() override;
    BOOL ExecuteCommandText(CString* pText) override;
    // A key or character for the drawing tool on a close-line chart: page
    // keys, the right arrow and ']' (and A, Q, a, q while the tool holds the
    // mouse or Ctrl is down) become '['; anything else is kept.
    UINT RemapChartKey(UINT nChar);
    BOOL OnHotKey(UINT nChar, int* pHandled) override;
    BOOL OnToolCommand(UINT nID) override;

    virtual CKChartModeData* GetKChartModeData();
    // The colours of the main window that holds the pane.
    virtual CColorSet* GetChartColorSet();
    CStockKey* GetStockKey();
    CTABaseWnd* GetChartWnd() const { return m_pChartWnd; }
    CInspectWnd* GetInspectWnd() { return &m_wndInspect; }
    int GetCurrentFrequency(CStockKey* pKey, CKChartModeData* pData);
    virtual BOOL IsIntradayRestricted();
    BOOL IsInspectPanelOn();
    BOOL CreateChartWnd(int nType);
    int CountShownCharts();
    int FindShownSubChart(int n);
    // The chart type of a type command (1 outside them), and the command that
    // shows an indicator id (0 for none).
    static int ChartTypeOfCommand(UINT nID);
    static UINT IndicatorCommandOf(int nIndicatorID);
    void ScrollChart(int nBars);
    void ToggleMaximizeArea();
    void SelectNextArea(BOOL bForward);
    BOOL IsPageSplitBusy();
    void SetHScrollInfo(SCROLLINFO info);
    void SetHScrollPos(int nPos);
    void GetHScrollRange(int* pMin, int* pMax);
    void GetHScrollInfo(SCROLLINFO* pInfo);
    void SetVScrollInfo(SCROLLINFO info);
    void SetVScrollPos(int nPos);
    void GetVScrollInfo(SCROLLINFO* pInfo);
    CRect GetSplitterRect() const { return m_rcSplitter; }
    void RecalcPaneLayout(CRect rc);
    void CalcChartRect(const CRect& rc, CRect* pOut);

    // Symbol, list and settings.
    BOOL ApplyKChartSettings(CKChartModeData* pOwn, CKChartModeData* pNew);
    // The stored area heights of the settings' frequency back to 0; the
    // pane's own settings when pData is NULL.
    void ResetChartHeights(CKChartModeData* pData);
    // Steps through the watch list every cycle time while rotation is on.
    void RestartRotateTimer();
    // bForce takes a locked symbol, and the shown one anew; TRUE when the
    // chart moved to the symbol.
    BOOL SetPaneSymbol(const CString& strSymbol, BOOL bForce);
    void ResubscribeStock();
    void RebuildSymbolList();
    CString GetFirstListSymbol();
    // The page's drawing-tool text, renumbered when the page was saved in
    // the format whose frequency numbers differ.
    CString MigrateToolDataCommand(CString strCommand);
    static CString RenumberToolFrequencies(const CString& strCommand);
    BOOL StepSymbolList(UINT nID);
    CShortcutCodeMap* GetShortcutCodeMap() const { return m_spCodeMap.get(); }
    // The command of a typed code's index; a no-op for an index without one.
    static std::shared_ptr<CKChartCommand> MakeCodeCommand(UINT nIndex, int nKeyBoardType);

    // Live bars.
    // The key's last three bars at the pane's frequency into *ppBars, built
    // on pHistory, the pane's own symbol's history when NULL.
    BOOL AddKChartQuoteData(CStockKey* pKey, MUHistData** ppBars, int nDate,
        const CHistDataBuffer* pHistory = nullptr);
    void LoadRecentHistory(CStockKey* pKey, int nFreq, int nDate);
    MUHistData* GetRecentHistory(int* pCount);
    int GetRecentAckDate() const { return m_histCache.nAckDate; }
    int GetRecentHistTotal() const { return m_histCache.nTotal; }
    MUHistData* GetQuoteBars() { return m_pBars.get(); }
    int GetPrevQuoteTime() const { return m_nPrevQuoteTime; }
    int GetPrevQuotePrice() const { return m_nPrevQuotePrice; }
    // Whether today's data opens a new bar after the bar of lastDate.
    static BOOL IsNewPeriod(int nLastDate, int nTradeDate, int nFreq);
    // The date a quarter, half-year or year bar of nDate takes when the newest
    // K bar is of nNewest: the next period's when it is not today's.
    static int AdjustQHYDate(int nDate, int nNewest, int nFreq, BOOL bNewestIsToday);

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnZoomButton(UINT nID);
    afx_msg void OnChartCommand(UINT nID);
    afx_msg void OnFreqButton();
    afx_msg void OnFreqCommand(UINT nID);
    afx_msg void OnUpdateFreqCommand(CCmdUI* pCmdUI);
    afx_msg void OnChartTypeCommand(UINT nID);
    afx_msg void OnUpdateChartTypeCommand(CCmdUI* pCmdUI);
    afx_msg void OnOverlayCommand(UINT nID);
    afx_msg void OnUpdateOverlayCommand(CCmdUI* pCmdUI);
    afx_msg void OnIndicatorCommand(UINT nID);
    afx_msg void OnFontSizeCommand(UINT nID);
    afx_msg void OnShowTitleCommand();
    afx_msg void OnSymbolInputCommand();
    afx_msg void OnUpdateSymbolInput(CCmdUI* pCmdUI);
    afx_msg void OnUpdateSymbolStep(CCmdUI* pCmdUI);
    afx_msg void OnUpdateHighLow(CCmdUI* pCmdUI);
    afx_msg void OnUpdateInspectTool(CCmdUI* pCmdUI);
    afx_msg void OnSettingsSheet();
    afx_msg void OnSettingsButton();
    afx_msg void OnAddToListCommand();
    afx_msg void OnCompareSymbolCommand();
    afx_msg void OnForwardToMainFrame();
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg LRESULT OnZNDataNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRelayout(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnColorSetChange(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDrawToolChange(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLoginNotify(WPARAM wParam, LPARAM lParam);
    // A symbol the page hands the pane: the chart moves to it.
    afx_msg LRESULT OnSymbolMessage(WPARAM wParam, LPARAM lParam);
    // As a handed symbol, also when it is locked or already shown.
    afx_msg LRESULT OnForcedSymbolMessage(WPARAM wParam, LPARAM lParam);
    // Another watch list; 1 when it has symbols.
    afx_msg LRESULT OnListMessage(WPARAM wParam, LPARAM lParam);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    // The keys of the second keyboard scheme; TRUE when one was handled.
    BOOL OnKeyDownScheme1(UINT nChar, UINT nRepCnt, UINT nFlags);
    // A key pressed with a drawing tool current, remapped unless it is the
    // right arrow, to the chart; TRUE when the tool took it.
    BOOL RelayKeyToTool(UINT nChar, UINT nRepCnt, UINT nFlags);
    // The pane's keys with no drawing tool current.
    BOOL RunKeyCommand(UINT nChar, BOOL bCtrl);
    void LoadShortcutCodeMap();
    void ReattachChartTool();
    void HideAlertInspector();
    // Under the modal guard, with the areas put back to normal first.
    void OpenSettingsSheet();
    // The chart area under a screen point for the menu: 0 the main chart, n
    // the n-th shown sub-chart, -1 none (the sixth slot counts as none).
    int FindMenuArea(CPoint ptScreen);
    // Over the title strip or the compare title: the symbol's menu; FALSE elsewhere.
    BOOL TrackTitleMenu(CPoint ptScreen);
    // Edits a copy of the settings and applies it; FALSE when edit refuses
    // or nothing was applied.
    BOOL ApplyEditedCopy(const std::function<BOOL(CKChartModeData&)>& edit);
    // The menu's popups of chart types, overlays and indicators.
    void FillIndicatorMenu(CMenu* pPopup);
    void OnLoginSettingChange(const BYTE* pRecord);
    void LayoutInspectPanel(CRect& rc);
    void LayoutControls(const CRect& rc);
    void ApplyFullScreenStrip(CRect& rc);
    void DrawSplitTracker();
    void FreeRecentHistory();
    BOOL AddOwnQuoteData(CStockKey* pKey);
    void BuildBarsFromLive(CStockKey* pKey, MUHistData* pBars, int nFreq);
    void MergeQuoteIntoLastBar(CStockKey* pKey, MUHistData* pBars, int nFreq);
    BOOL IsLastHistBarToday(CStockKey* pKey);
    void AdjustQHYBarDate(CStockKey* pKey, MUHistData* pBar, int nFreq);

    CInspectWnd m_wndInspect;
    CFlatScrollbar m_wndHScroll;
    CFlatScrollbar m_wndVScroll;
    CMUIconButton m_btnFreq;
    CMUIconButton m_btnNarrow;
    CMUIconButton m_btnWiden;
    CMUIconButton m_btnZoomReset;
    CMUIconButton m_btnSettings;
    CToolTipCtrl m_wndToolTip;
    CTABaseWnd* m_pChartWnd = NULL;
    CStockList* m_pSymbolList = NULL;
    std::unique_ptr<MUHistData[]> m_pBars;
    int m_nSelSubChart = 0;
    int m_nShownCharts = 0;
    BYTE m_bSheetFirstPage = TRUE;
    BYTE m_bRotate = FALSE;
    std::shared_ptr<CShortcutCodeMap> m_spCodeMap;
    std::shared_ptr<CKChartCommand> m_spCommand;
    int m_nChartType = 1;
    CStockkeyPoolMgr m_keyPool;
    CString m_strPoolSymbol;
    CRect m_rcSplitter;
    CHistDataBuffer m_histCache;
    int m_nPrevQuoteTime = 0;
    int m_nPrevQuotePrice = 0;
    // The key's trade time and price as this pane last handed a notice on:
    // the key is shared, so another pane may have let it take a notice first.
    int m_nSeenQuoteTime = 0;
    int m_nSeenQuotePrice = 0;
    BOOL m_bSplitDragging = FALSE;
};
