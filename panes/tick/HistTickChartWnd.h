// Kind 44 of the tick pane's sub-windows: the tick chart of one past trading
// day of the pane's symbol. It draws as the live chart does, its accessors
// reading the stock key's past-day store instead of the live day, and keeps
// settings of its own.
#pragma once

#include "panes/tick/TickChartWnd.h"

#include <memory>
#include <vector>

#define TICK_KIND_HISTTICKCHARTWND 44
// Sent by the date button: lParam a CTime* of the chosen day, valid for the call.
#define WM_HISTCHART_DATESELECTED 0xA40
#define HIST_INFO_FIELDS 8
#define HIST_DATE_BUTTON_ID 1101
#define HIST_DATE_ICONS 26075

class CHistDateButton;

class CHistTickChartWnd : public CTickChartWnd {
    DECLARE_DYNCREATE(CHistTickChartWnd)
public:
    CHistTickChartWnd();
    ~CHistTickChartWnd() override;

    void DrawContent(CDC* pDC) override;
    void Print(CDC* pDC, int nScale) override;
    BOOL DrawNotice(CDC* pDC) override;
    void OnSymbolChange() override;
    void OnZNDataNotify(int nKind, void* pData, BOOL bRelevant) override;
    void OnChangeFontSize() override;
    void OnColorSetChange() override;
    void OnWindowStatus(BOOL bShown) override;
    void OnRefresh() override;
    CTickModeData* GetModeData() override;
    BOOL LoadTradeSessions(CStockKey* pKey, CTickModeData* pData) override;
    int GetTickCurrentIndex(CStockKey* pKey, int nTickKind) override;
    int GetTickField(CStockKey* pKey, int nTickKind, int nIndex, int nFieldID) override;
    int GetTickFieldString(CStockKey* pKey, int nTickKind, int nIndex, int nFieldID, CString* pText,
        int nFlag) override;
    int GetQuoteField(CStockKey* pKey, int nFieldID) override;
    int GetQuoteFieldString(CStockKey* pKey, int nFieldID, CString* pText, int nFlag) override;
    BOOL HasAvgTickData() override { return TRUE; }
    const CStockKey* GetSeriesKey(CStockKey* pKey) override;

    // The past-day notifications: 3 settles the day once, 8 brings the
    // trading-day list, 42 and 50 the day's data. The repaint result.
    virtual BOOL HandleHistData(int nKind, void* pData, CRect* prc);

    // Symbol types 1 to 19 but 4, 8, 12, 13, 14 and 18.
    BOOL IsSupportedSymbol();
    // A day not chosen, any day before the list arrives, else a listed one.
    BOOL IsDateAvailable(int* pDate);
    // The months of the trading-day request, "YYYYMM,YYYYMM": eleven months
    // before the reference date's and its own.
    CString GetTradeDateRange();
    void LoadTradeDates();
    // The latest listed day before the reference date, else the day before it.
    int GetDefaultDate();
    void ResetDate();
    void ResetChartView();
    void InitModeData();
    void DrawNoDataNotice(CDC* pDC);

    // The title band, the info band and, shrunk to what lies between them, the chart's area.
    void CalcBandRects(CDC* pDC, CRect* pTitle, CRect* pInfo, CRect* pArea);
    BOOL CalcLayout(CDC* pDC, int left, int top, int right, int bottom, CRect* pPlot, CRect* pPrice,
        CRect* pPriceAxis, CRect* pVolume, CRect* pVolumeAxis, CRect* pVolumeRightAxis, CRect* pInd,
        CRect* pIndAxis, CRect* pTimeAxis) override;
    void DrawTitle(CDC* pDC, CRect rcTitle, CRect rcClip);
    // The date, then of fields 48, 78, 52, 79 and 47 those that fit, drawn
    // in the order 47, 48, 78, 79, 52.
    void DrawTitleItems(CDC* pDC, CStockKey* pKey, CRect* pTitle, CRect* pClip, BOOL bAllFields);
    // The width the field takes; drawn unless bMeasure.
    int DrawTitleField(CDC* pDC, CFont* pDigits, int x, int top, int bottom, CRect* pBound, BOOL bMeasure,
        int nField);
    // Two rows of four captioned values of the day; fewer columns, a cut
    // cell and then nothing as the band narrows.
    void DrawInfoGrid(CDC* pDC, CRect* pBand);
    CString GetInfoCaption(int nField);
    long GetInfoValue(int nField, CString* pText);
    // The widest caption and value and the row height; the gap between cells.
    int MeasureInfoItems(CDC* pDC, int* pMaxCaption, int* pMaxValue, int* pRowHeight);
    // The cell width, with the gap and the column count the band allows.
    static int CalcInfoCellWidth(CRect* pBand, int nCaption, int nValue, int* pGap, int* pColumns);
    void DrawInfoCell(CDC* pDC, CRect cell, CRect captionBox, CRect valueBox, int nField);

    // At the title band's left for a supported symbol, else hidden.
    void PlaceDateButton(BOOL bShow);
    // The main window's inspector bar follows the day shown, while the
    // inspector is the current tool and works in this window.
    void ShowInspector(BOOL bShow);
    CHistDateButton* GetDateButton() const { return m_pDateButton.get(); }

    int GetDate() const { return m_nDate; }
    BOOL IsDateSettled() const { return m_bDateSettled; }
    const std::vector<int>& GetTradeDates() const { return m_arTradeDates; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnDateSelected(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // Both bands over the client area; the title leaves the date button room.
    void DrawBands(CDC* pDC, CRect rcClient);
    // A price of the day at a limit, above or below the day's reference; the
    // colours are left as they are otherwise.
    void PriceColors(CStockKey* pKey, int nPrice, COLORREF* pText, COLORREF* pBack);
    // Field 79's colour: the colour set may swap rise and fall.
    COLORREF RatioColor(int nValue);
    // The day's volume (field 52) in the pane's unit, formatted with the
    // scale of field nScaleField of the live quote (13) or the day's.
    int FormatDayVolume(CStockKey* pKey, int nScaleField, CString* pText);

    // The button's icon of the colour set's style.
    void LoadDateIcon();
    // The reference date: the quote's date, else today.
    int GetReferenceDate();
    void UpdatePickerRange();
    void SelectDefaultDate();
    // The day asked of the key's past-day store.
    void RequestDay();
    // The chart redone on the store's day; the whole window to repaint.
    BOOL ReloadChart(CStockKey* pKey, CRect* prc);
    // A day's data came: the inspector shows while the day has deals, and a
    // tool working here goes to the day's last deal.
    void FollowDay();
    void PlaceToolAtLastDeal();

    int m_nDate = 0;
    std::unique_ptr<CTickModeData> m_pModeData;
    std::unique_ptr<CHistDateButton> m_pDateButton;
    std::vector<int> m_arTradeDates;
    BOOL m_bDateSettled = FALSE;
    // The widest caption and value of the last info grid.
    int m_nInfoCaption = 0;
    int m_nInfoValue = 0;
    static const int s_anInfoFields[HIST_INFO_FIELDS];
};
