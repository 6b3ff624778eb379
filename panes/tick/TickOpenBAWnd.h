// Kind 13 of the tick pane's sub-windows: the opening bid/ask chart. One
// column per trading date, the newest at the right: the opening bid and ask
// amounts as two lines above and their difference as bars below, months
// along the date axis, today's column from the key's instant values. The
// two charts take drawing tools: a tool point is a date's row and a value.
#pragma once

#include "charts/tools/ToolYValueWnd.h"
#include "panes/tick/MarketButtonPair.h"
#include "panes/tick/TickChildWnd.h"

#include <vector>

#define TICK_KIND_TICKOPENBAWND 13
#define IDC_OPENBA_MARKET1 1103
#define IDC_OPENBA_MARKET2 1104
#define IDC_OPENBA_DATE 8999
#define IDC_OPENBA_VALUE 9000
#define OPENBA_SLOT 12

struct OpenBidAskRow {
    int date = 0;
    int openBid = 0;
    int openAsk = 0;
    int diff = 0;

    bool operator==(const OpenBidAskRow&) const = default;
};

class CTickOpenBAWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickOpenBAWnd)
public:
    CTickOpenBAWnd() = default;
    ~CTickOpenBAWnd() override = default;

    void DrawContent(CDC* pDC) override;
    void OnSymbolChange() override;
    void OnZNDataNotify(int nKind, void* pData, BOOL bRedraw) override;
    void OnChangeFontSize() override;
    void OnWindowStatus(BOOL bShown) override;
    void OnRefresh() override;
    void Print(CDC* pDC, int nScale) override;
    BOOL IsClickable() override { return TRUE; }
    void EnableDrawTool(BOOL bEnable) override;

    BOOL LoadData();
    BOOL UpdateInstant();
    BOOL CalcScale();
    // The next multiple of m's leading power of ten above m, doubled up to 10.
    static int RoundScale(int m);
    void LayoutAreas(CRect rcClient);
    void RequestTicks();
    CString FormatAmount(double dValue, BOOL bOneDecimal);
    static BOOL HasSubMarket(int nSymbolType);
    BOOL IsShownType() const;
    BOOL IsNotifyForMe(int nKind, const char* pData);
    void LayoutButtons();
    void ShowButtons(BOOL bShow);

    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    int GetSlotCount() const;
    int GetVisibleCount() const;
    int GetFirstVisible() const { return GetRowCount() - GetVisibleCount(); }
    int IndexToLeft(int i) const;
    int IndexToCenter(int i) const { return IndexToLeft(i) + 3; }
    int NearestIndex(int x) const;
    static double ValueToY(double v, double lo, double hi, const CRect& rc);
    static double YToValue(int y, double lo, double hi, const CRect& rc);
    // Label counts of the value and the difference scales.
    int GetValueLabelCount(CDC* pDC);
    int GetDiffLabelCount(CDC* pDC);
    // The lower chart's shown range, a third of a step past the scale.
    void GetDiffRange(CDC* pDC, int* pLow, int* pHigh);

    const std::vector<OpenBidAskRow>& GetRows() const { return m_rows; }
    int GetLower() const { return m_nLower; }
    int GetUpper() const { return m_nUpper; }
    int GetDiffUpper() const { return m_nDiffUpper; }
    BOOL IsInstant() const { return m_nInstant != 0; }
    int GetMarketMode() const { return m_nMarketMode; }
    const CRect& GetChartArea() const { return m_rcChart; }
    const CRect& GetUpperChart() const { return m_rcUpper; }
    const CRect& GetLowerChart() const { return m_rcLower; }
    const CRect& GetDateRow() const { return m_rcDate; }
    const CRect& GetLabelColumn() const { return m_rcLabels; }
    CToolYValueWnd& GetDateWnd() { return m_wndDate; }
    CToolYValueWnd& GetValueWnd() { return m_wndValue; }
    CMUTwoStateBtn* GetMarketButton(int n) { return m_buttons.Get(n); }
    // The month labels the date axis shows, as YYYYMM.
    const std::vector<int>& GetMonthLabels() const { return m_monthLabels; }

    // The drawing tools' host.
    int GetWndType() override;
    BOOL GetChartRect(CRect* pRect, int nIndex) override;
    int GetSubChartCount() override { return 2; }
    BOOL GetSubChartName(int nSubChart, CString* pName) override;
    int FindSubChart(LPCSTR pszName, BOOL bFlag) override;
    int GetDefaultSubChart() override { return 0; }
    int HitTestSubChart(CPoint point) override;
    int HitTestSubChart(const POINT* pPt, CToolArea* pArea, BOOL bYOnly) override;
    BOOL GetSubChartScale(int nSubChart, CToolArea* pArea) override;
    BOOL PixelToToolPoint(int nSubChart, const POINT* pPoint, CToolPoint* pTool) override;
    BOOL ToolPointToPixelEx(int nSubChart, CPoint* pOut, CToolPoint* pPt, BOOL bForce, int* pInRange) override;
    BOOL ToolPointToPixel(int nSubChart, const CToolPoint* pTool, POINT* pPoint) override;
    BOOL FindToolPoint(int nSubChart, int nDate, int nIndex, double dValue, CToolPoint* pTool, BOOL* pExact) override;
    BOOL MoveToolPoint(int nSubChart, CToolPoint* pIn, CToolPoint* pOut, int dx, int dy, int* pNewSubChart,
        BOOL* pAtTop, BOOL* pAtBottom) override;
    void FormatTimeLabel(int nSubChart, CToolPoint* pPt, CString* pText) override;
    void ShowValueMark(double dValue, int nSubChart, CToolPoint pt, COLORREF clr, BOOL bShow) override;
    void SetInspectorPoint(int nSubChart, int nFrequency, int nDate, int nIndex, double dValue) override;
    int GetInspectorRows(int nSubChart, CToolPoint* pPt, CInspectItem* pRows) override;
    BOOL RefreshInspectorRows(CToolPoint* pPt, int nFreq, int nSubChart) override;

    // A tool point at row i of the sub-chart with a value.
    void FillToolPoint(int i, double dValue, CToolPoint* pPoint) const;
    // The sub-chart's rectangle and scale; FALSE for another index.
    BOOL GetSubChartRange(int nSubChart, CRect* pRect, double* pLow, double* pHigh);
    // A tool point's pixel: its row's centre, its value's y.
    POINT ToolPointAt(int nSubChart, const CToolPoint& point);
    BOOL GetLastDataPos(double* pValue, int* pDate, int* pRow);
    // The current tool moves to the newest row (bAnchored: only while anchored there).
    void MoveToolToLastRow(BOOL bAnchored);

protected:
    OpenBidAskRow MakeRow(int nDate, double dBid, double dAsk) const;
    CString GetUnitText() const;
    int GetTickSeries() const;
    void SwitchMarket(int nMode);
    void Paint(CDC* pDC);
    void DrawNoticeText(CDC* pDC, const CRect& rcClient);
    void DrawLegend(CDC* pDC);
    void DrawCharts(CDC* pDC);
    void Repaint();

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMarket1();
    afx_msg void OnMarket2();
    DECLARE_MESSAGE_MAP()

    int m_nInstant = 0;
    std::vector<OpenBidAskRow> m_rows;
    int m_nLower = 0;
    int m_nUpper = 0;
    int m_nDiffLower = 0;
    int m_nDiffUpper = 0;
    CRect m_rcButtons;
    CRect m_rcLegend;
    CRect m_rcDate;
    CRect m_rcLabels;
    CRect m_rcChart;
    CRect m_rcUpper;
    CRect m_rcLower;
    CToolYValueWnd m_wndDate;
    CToolYValueWnd m_wndValue;
    CMarketButtonPair m_buttons;
    int m_nMarketMode = 2;
    std::vector<int> m_monthLabels;
};
