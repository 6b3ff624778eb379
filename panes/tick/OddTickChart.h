// Kind 45 of the tick pane's sub-windows: the odd-lot tick chart. It is the
// tick chart over the odd lots' matches (series 58 and 60) in time mode with
// a volume area, the board lot's minutes beneath as a comparison line, the
// price differences as a strip of bars and a settings menu in its title.
#pragma once

#include "outside/muUI/MUIconButton.h"
#include "panes/tick/TickChartWnd.h"

#include <array>
#include <map>

#define TICK_KIND_ODDTICKCHART 45
#define ODDTICK_SETTING_BUTTON_ID 8988
#define ODDTICK_SETTING_MENU 26514
#define ODDTICK_CMD_BOARDLOT 26515
#define ODDTICK_CMD_PRICEDIF 26516
#define ODDTICK_CMD_HIGHLOW 26517
#define ODDTICK_CMD_FITTED 26518
#define ODDTICK_CMD_LIMITS 26519

class COddTickChart : public CTickChartWnd {
    DECLARE_DYNCREATE(COddTickChart)
public:
    COddTickChart();
    ~COddTickChart() override;

    // Window events.
    void OnSymbolChange() override;
    void OnZNDataNotify(int nKind, void* pData, BOOL bRedraw) override;
    void OnWindowStatus(BOOL bShown) override;
    void OnRefresh() override;
    void OnChangeFontSize() override;
    void OnColorSetChange() override;
    void DrawContent(CDC* pDC) override;
    void Print(CDC* pDC, int nScale) override;
    BOOL DrawNotice(CDC* pDC) override;

    // The settings menu's commands and their checks.
    void OnSettingCommand(UINT nID);
    BOOL IsMenuChecked(UINT nID) const;
    void InitMenuCheck();

    // Sessions: the board lot's, then the odd lots' after them; only the last ends late.
    BOOL LoadTradeSessions(CStockKey* pKey, CTickModeData* pData) override;
    BOOL InitChartMode();
    // The notifications that concern the chart's series.
    BOOL MatchSymbolText(CStockKey* pKey, int nKind, void* pData);

    // Scales.
    int GetBasePrice(CStockAttr* pAttr, BOOL* pValid) override;
    BOOL GetPriceScaleType(CStockAttr* pAttr, int* pType, int* pKind) override;
    BOOL CalcPriceRange(int* pChanged) override;
    BOOL CalcPriceRangeByData(CStockAttr* pAttr, int nKind) override;
    void PadPriceRange(CStockAttr* pAttr, int* pHigh, int* pLow) override;
    BOOL GetDataPriceRange(CStockAttr* pAttr, int* pHigh, int* pLow) override;
    BOOL CalcPriceHighLow(CStockAttr* pAttr, int nFirst, int nLast, int* pHigh, int* pLow) override;
    BOOL GetBoardLotPriceRange(CStockAttr* pAttr, int nFirst, int nLast, int* pHigh, int* pLow);
    BOOL CalcLimitPriceRange(CStockAttr* pAttr);
    BOOL CalcMaxVolume(int* pChanged) override;
    BOOL GetVolumeScale(int* pMax, int* pStep);
    // The price labels: the reference and evenly spaced ones between the scale's bounds.
    void CalcOddPriceLabels();
    // *pChanged, when asked, tells whether a scale changed; the labels are then measured again only if so.
    BOOL RecalcScalesAndLabels(CStockKey* pKey, BOOL* pChanged = NULL);

    // Layout and drawing.
    BOOL FindNearestTickAtX(CStockKey* pKey, int left, int top, int right, int bottom, int x, int* pIndex) override;
    BOOL CalcTitleRect(CDC* pDC, CRect* pTitle, CRect* pClient);
    int PlaceSettingButton(CDC* pDC, CRect rcTitle, int nStyle);
    BOOL CalcOddLayout(CDC* pDC, CRect rcClient);
    const CRect& GetBodyRect() const { return m_rcChartBody; }
    const CRect& GetTitleRect() const { return m_rcTitle; }
    BOOL DrawChartData(CDC* pDC);
    void DoDrawMin(CDC* pDC, CRect rcPrice);
    void DoDrawMinBenchmark(CDC* pDC, CRect rcPrice);
    void DoDrawOddVolume(CDC* pDC, CRect rcVolume);
    void SetPriceDifArea(CRect rcBody, CRect rcVolume);
    void DrawHighLowMarks(CDC* pDC);
    BOOL CalcHighLowMark(CDC* pDC, BOOL bHigh, CRect* pBox, CString* pText);
    void DrawStatusWatermark(CDC* pDC);
    CString GetStatusText(CStockKey* pKey, BOOL* pOddState);
    static int CalcWatermarkFontHeight(int nFontHeight, int nBodyWidth, int nChars);
    void DrawPriceLabelsAroundRef(CDC* pDC);
    void DrawVolumeAxisLabels(CDC* pDC);
    int PriceY(int nPrice) const;
    // What new data repaint: the newest segments of a line, or bars, over the height of their area.
    BOOL CalcPriceUpdateRect(CRect* pOut);
    BOOL CalcVolumeUpdateRect(CRect* pOut);
    BOOL CalcBoardLotUpdateRect(CRect* pOut);
    BOOL CalcPriceDifUpdateRect(CRect* pOut);
    CButton* GetSettingButton() { return &m_btnSetting; }

    // The tools' geometry: the areas of the last layout, their data left of the lead-in.
    BOOL CalcClientLayout(CDC* pDC, CRect* pRects) override;
    BOOL CalcBodyLayout(CDC* pDC);
    int GetToolPointCount(CStockKey* pKey) override;
    BOOL GetSubChartDataRect(CRect rcSubChart, int nSubChart, CRect* pData, int* pFirst, int* pLast) override;
    BOOL IsLastTickPoint(int nSubChart, int nDate, int nIndex) override;
    // No stored point is placed on a day's end of day, nor while the market is closed in its hours.
    BOOL FindToolPoint(int nSubChart, int nDate, int nIndex, double dValue, CToolPoint* pTool, BOOL* pExact) override;
    void FormatTimeLabel(int nSubChart, CToolPoint* pPoint, CString* pText) override;
    // Tips name the odd-lot line only.
    int HitTestSeries(CRect rcPrice, CRect rcCell, CPoint point, int nArea) override;

    // The data window: the odd-lot match at an index, then the board lot's deal at its time.
    int GetPriceInfoRows(int nIndex, CStockKey* pKey, CInfoRow* pRows, BOOL bCursorValue, double dValue,
        BOOL bPriceSubChart, int left, int top, int right, int bottom) override;
    int GetBenchmarkInfoRows(int nCount, int nTime, CInfoRow* pRows) override;
    // The last entry not after a time: of the price differences, and of the board lot's deals (-1 past them).
    int FindPriceDifIndexByTime(CStockKey* pKey, int nTime);
    int FindBoardDealIndexByTime(CStockKey* pKey, int nTime);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    // On the chart body: the cross line on or off for the pane.
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnSettingButton();
    DECLARE_MESSAGE_MAP()

    // The line and bars start this far right of their areas' left edges.
    static constexpr int kLeadIn = 10;

private:
    void Subscribe(CStockKey* pKey, BOOL bOn);
    void DrawTitle(CDC* pDC, int x);
    void Paint(CDC* pDC, BOOL bPrint, const CRect& rcClip);
    BOOL CalcTailRect(int nSeries, BOOL bMinutes, CRect rcArea, CRect* pOut);
    // New matches with the scales as they were: the title and the data's newest part.
    void InvalidateNewData(CStockKey* pKey);
    int GetLargestPriceDif(CStockKey* pKey);
    BOOL IsInPaintColumns(int x) const;
    void DrawGridDots(CDC* pDC, const CRect& rcArea, int y);

    CMUIconButton m_btnSetting;
    std::array<CImageList, 2> m_ilSettingIcons;
    std::map<UINT, bool> m_mapMenuCheck;
    CRect m_rcTitle;
    CRect m_rcChartBody;
    CRect m_rcPriceArea;
    CRect m_rcPriceLabel;
    CRect m_rcVolumeArea;
    CRect m_rcVolumeLabel;
    CRect m_rcSpare[4];
    CRect m_rcTimeAxis;
    int m_nOddDealSeries = MU_TICKLIST_ODDMATCH;
    int m_nOddMinuteSeries = MU_TICKLIST_ODDPRICE;
    // The day's highest and lowest odd-lot prices and their times, as the line drew them.
    int m_nOddHigh = MU_NOVALUE;
    int m_nOddHighTime = MU_NOVALUE;
    int m_nOddLow = MU_NOVALUE;
    int m_nOddLowTime = MU_NOVALUE;
    // The price scale as the tools read it, for the paint under way.
    TickPriceMapping m_priceMap;
    BOOL m_bPriceMap = FALSE;
    // The largest difference the strip's bars are scaled to.
    int m_nDifMax = 0;
    // The label widths or the settings changed since the last layout.
    BOOL m_bLayoutDirty = TRUE;
    // What the paint under way has to draw; outside it the lines only move on.
    CRect m_rcPaintClip;
};
