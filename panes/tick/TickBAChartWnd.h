// Kind 12 of the tick pane's sub-windows: the bid/ask volume chart. For the
// pane's symbol, minute by minute over the day, the accumulated bid-side and
// ask-side volumes (and an index's traded volume) as lines, their difference
// as a histogram beneath, over an hour axis of the trading periods. An
// index's two market buttons choose its whole market or its sub-market.
// New ticks extend the table and repaint only its right end.
#pragma once

#include "panes/tick/MarketButtonPair.h"
#include "panes/tick/PlacedTimeLabel.h"
#include "panes/tick/TickChildWnd.h"
#include "panes/tick/TradePeriods.h"

#include <vector>

class CStockAttr;

#define TICK_KIND_TICKBACHARTWND 12
#define IDC_BACHART_MARKET1 1101
#define IDC_BACHART_MARKET2 1102

// One minute that has ticks. Volumes of a day of an index pass 32 bits.
struct BAMinuteData {
    int minute = 0;
    int firstTick = 0;
    int endTick = 0;
    double value0 = 0;
    double value1 = 0;
    double value2 = 0;
    double diff = 0;
};

class CTickBAChartWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickBAChartWnd)
public:
    CTickBAChartWnd() = default;
    ~CTickBAChartWnd() override = default;

    void DrawContent(CDC* pDC) override;
    void OnSymbolChange() override;
    void OnZNDataNotify(int nKind, void* pData, BOOL bRedraw) override;
    void OnWindowStatus(BOOL bShown) override;
    void OnRefresh() override;
    void Print(CDC* pDC, int nScale) override;

    // TRUE when the table was brought up to date; FALSE with nothing new.
    BOOL CalcValue(BOOL bReset);
    // The tick series the table is read from; -1 for none.
    int GetTickID();
    void ResetData();
    // Bounds to five grid intervals of whole steps.
    void AdjustScale(CStockAttr* pKey);
    void UpdatePeriodTimes();
    int GetPeriodCount();
    int GetPeriodPadMinutes();
    static BOOL HasSubMarket(int nSymbolType);
    BOOL IsNotifyForMe(int nKind, const char* pData);
    void ShowButtons(BOOL bShow);

    int IndexToX(int nRow, const CRect& rc) const;
    // A line point's y, with the scale's low end at the bottom.
    int ValueToY(double dValue, const CRect& rc) const;
    // A grid label's y.
    int LabelToY(double dValue, const CRect& rc) const;
    int GetYLabelWidth();
    BOOL LayoutButtons(CRect rcRow);
    // After new data on the same scale: only the right end repaints.
    void InvalidateLatest();

    const std::vector<BAMinuteData>& GetMinutes() const { return m_minutes; }
    double GetLower() const { return m_dLower; }
    double GetUpper() const { return m_dUpper; }
    double GetMaxDiff() const { return m_dMaxDiff; }
    const CTradePeriods& GetPeriods() const { return m_periods; }
    int GetMarketMode() const { return m_nMarketMode; }
    const CRect& GetLineArea() const { return m_rcLine; }
    // The hour labels the time axis draws in rcLabels under the chart rc, each
    // at least a digit's width clear of the last; the x of every grid line in *pGrid.
    std::vector<PlacedTimeLabel> PlaceTimeLabels(
        CDC* pDC, const CRect& rc, const CRect& rcLabels, CFont* pFont, std::vector<int>* pGrid);
    const CRect& GetHistArea() const { return m_rcHist; }
    int GetLineMarkRow() const { return m_lineMark.nRow; }
    CMUTwoStateBtn* GetMarketButton(int n) { return m_buttons.Get(n); }
    void SetBounds(double dLower, double dUpper)
    {
        m_dLower = dLower;
        m_dUpper = dUpper;
    }

protected:
    // A row and its x from which a partial repaint draws on; row -1: all.
    struct CRedrawMark {
        int nRow = -1;
        int x = 0;
    };

    // The side volumes of a trade tick; FALSE when the tick is left out.
    BOOL CalcTickSide(CStockKey* pKey, int g, double* pValues);
    // The sub-market's values at or before t, walking series 33 from *pCursor;
    // pValues keeps the last entry's values when none is taken.
    BOOL CalcSubMarketValue(CStockKey* pKey, int t, BOOL bThird, double* pValues, int* pCursor);
    // Ticks after a period's end are left out for these exchanges.
    BOOL IsPastClose(CStockKey* pKey, int t) const;
    void Recalculate(BOOL bAskTicks);
    void Paint(CDC* pDC, const CRect& rcClip, BOOL bPrint);
    void DrawNotice(CDC* pDC, const CRect& rcClient);
    void DrawLegend(CDC* pDC, const CRect& rcLegend);
    void DrawChart(CDC* pDC, const CRect& rcChart, const CRect& rcClip);
    void DrawYLabels(CDC* pDC, const CRect& rc, CFont* pFont, int fh);
    void DrawTimeAxis(CDC* pDC, const CRect& rc, const CRect& rcLabels, CFont* pFont);
    void DrawChartLine(CDC* pDC, const CRect& rcClip);
    void DrawVolumeDiff(CDC* pDC, const CRect& rcClip);
    // The first row a partial repaint draws from.
    int StartRow(const CRedrawMark& mark, const CRect& rcArea, const CRect& rcClip) const;
    void SwitchMarket(int nMode);
    void LogIfSlow(LONGLONG llStart, const char* pszFormat, int nKind);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnMarket1();
    afx_msg void OnMarket2();
    DECLARE_MESSAGE_MAP()

    std::vector<BAMinuteData> m_minutes;
    CRect m_rcLine;
    CRect m_rcHist;
    CRedrawMark m_lineMark;
    CRedrawMark m_histMark;
    double m_dLower = 0;
    double m_dUpper = 0;
    CTradePeriods m_periods;
    double m_dMaxDiff = 0;
    CMarketButtonPair m_buttons;
    int m_nMarketMode = 2;
};
