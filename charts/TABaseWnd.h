// The base of every chart window the K-line pane can hold: the protocol the
// pane drives it through, with safe defaults, and what all charts share: the
// pane's settings and stock key, the frequency really charted and the notice
// of an exchange entitled to end-of-day data only.
#pragma once

#include "charts/tools/ToolPaneBase.h"

#include <functional>

class CColorSet;
class CKChartModeData;
class CKChartPaneWnd;
class CStockKey;
class CTAObj;
struct CSymbolAlertMark;

class CTABaseWnd : public CToolPaneBase {
    DECLARE_DYNCREATE(CTABaseWnd)
public:
    // The commands of a selected drawing's menu.
    static constexpr UINT ID_TOOL_COLOR = 25153;
    static constexpr UINT ID_TOOL_LINESTYLE = 25154;

    CTABaseWnd() = default;

    BOOL SelectTool(int nToolID) override;

    virtual void InitChart() { m_bInitialized = TRUE; }
    virtual void OnZNSDataNotify(WPARAM nKind, LPARAM lParam, LRESULT nKeyResult) {}
    virtual void ReloadChart() {}
    virtual void OnRefresh() {}
    virtual void OnLoginStateChange(int nState) {}
    virtual void OnChangeFontSize() {}
    virtual void OnShowTitleChange() {}
    virtual void OnFrequencyChange() {}
    virtual void OnIndicatorChange() {}
    virtual void ApplyModeData(CKChartModeData* pOld, CKChartModeData* pNew, BOOL bChanged) {}
    virtual void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pBar) {}
    virtual void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pBar) {}
    virtual BOOL OnHotKey(UINT nChar, UINT nRepCnt, UINT nFlags) { return FALSE; }
    virtual void OnColorSetChange() { Invalidate(TRUE); }
    virtual void OnZoomCommand(UINT nID) {}
    virtual void EnableDrawTool(BOOL bEnable) {}
    virtual BOOL WantKeyMessage(MSG* pMsg) { return TRUE; }
    virtual BOOL HasVertScrollBar() { return TRUE; }
    virtual void Print(CDC* pDC, int nScale) {}
    virtual BOOL CalcKChartInfo(BOOL bFlag, int* pOut) { return TRUE; }
    virtual void GetAreaRect(int nArea, CRect* pRect) {}
    virtual void TrackTitleHover(int x, int y) {}
    virtual BOOL CheckBarData(CStockKey* pKey) { return TRUE; }
    virtual CRect GetCompareTitleRect() { return CRect(); }
    virtual CStockKey* GetCompareStockKey() { return NULL; }
    virtual BOOL CalcCompareData() { return TRUE; }
    virtual void ScrollChart(int nBars) {}
    virtual void ToggleMaximizeArea() {}
    virtual void SelectNextArea(BOOL bForward) {}
    virtual void DoUpdateTick() {}
    virtual void OnWindowStatus(BOOL bActive) {}
    virtual void RefreshQuoteArea() {}
    // TRUE when it drew the notice: the chart then draws nothing more there.
    virtual BOOL DrawRestrictedNotice(CDC* pDC, CRect rc);
    // The notice that the symbol has end-of-day data only, on the background.
    static void DrawIntradayNotice(CDC* pDC, CRect rc, CColorSet* pColors, CFont* pFont);
    // FALSE while the pane's exchange gives this frequency's data to no one.
    virtual BOOL IsFrequencyAllowed();

    CKChartPaneWnd* GetKChartPane();
    CKChartModeData* GetModeData();
    CColorSet* GetChartColorSet();
    CStockKey* GetStockKey();
    int GetKLineBarWidth() override;
    // 8 without a hub, key or settings; tick charts of the compare and
    // three-line-break types chart days; adjusted bars without adjusted data
    // the plain ones; ticks of the exchange-7 type-16 symbols days.
    static int GetEffectiveFrequency(CStockKey* pKey, CKChartModeData* pData);
    BOOL IsInitialized() const { return m_bInitialized; }
    CRect GetTitleRect() const { return m_rcTitle; }
    void SetTitleRect(const CRect& rc) { m_rcTitle = rc; }
    CSize GetLastSize() const { return m_szLast; }
    void SetLastSize(CSize size) { m_szLast = size; }
    // A notification's symbol text is the key's ID or read ID, ignoring case.
    BOOL IsKeyOf(const char* pszSymbol);

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override { return CWnd::PreCreateWindow(cs); }
    void PostNcDestroy() override { delete this; }
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    // The title's alert mark for strSymbol at rcMark: registered with the
    // alert manager, moved or replaced as the title changes, then drawn.
    // FALSE when the main window has no alert inspector to lend it.
    BOOL DrawTitleAlertMark(CDC* pDC, CSymbolAlertMark* pMark, const CString& strSymbol, const CRect& rcMark,
        CToolTipCtrl* pTip);
    // A stored anchor dragged on a chart object's bars by the bars and value
    // between *pFrom and *pTo, as far as the bars go.
    BOOL ShiftAnchorOn(CTAObj& obj, UINT nGap, int nSubChart, CToolAnchor* pIn, CToolAnchor* pOut, CPoint* pFrom,
        CPoint* pTo, int* pState);
    // A paint through a memory DC of the client size, copied in one blit.
    void PaintBuffered(CPaintDC& dc, const std::function<void(CDC*, const CRect&)>& draw);
    // The selected drawing's colours and line style, while the modify tool is current.
    afx_msg void OnToolColor();
    afx_msg void OnToolLineStyle();
    DECLARE_MESSAGE_MAP()

    BYTE m_bInitPending = FALSE;
    BYTE m_bInitialized = FALSE;
    CRect m_rcTitle;
    CSize m_szLast;
};
