// Kind 7 of the tick pane's sub-windows: the bid/ask detail table. For a
// stock the best five levels a side with their volume bars, and below them
// the book in depth split by side, lowest ask and highest bid at the top,
// with both totals; for a Hong Kong symbol its best levels; a notice for
// symbols it has no table for. The plain form, without bars, when they
// would be too narrow.
#pragma once

#include "outside/muUI/FlatScrollbar.h"
#include "outside/muUI/MUTwoStateBtn.h"
#include "panes/tick/TickInfoItem.h"
#include "panes/tick/HKQueueData.h"
#include "panes/tick/PriceVolumeArray.h"
#include "panes/tick/TickChildWnd.h"

#include <functional>
#include <utility>
#include <vector>

class CStockAttr;

#define TICK_KIND_TICKBATABLEWND 7
#define BA_SCROLLBAR_ID 7609
#define BA_MAX_BROKERS 20
#define BA_MARKET_COUNT 6
// The up/down radio pair and the six market buttons of an index's band.
#define IDC_BA_NOUPDOWN 1101
#define IDC_BA_UPDOWN 1102
#define IDC_BA_MARKET1 1103

class CTickBATableWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickBATableWnd)
public:
    CTickBATableWnd();
    ~CTickBATableWnd() override;

    void DrawContent(CDC* pDC) override;
    void OnSymbolChange() override;
    void OnZNDataNotify(int nKind, void* pData, BOOL bFlag) override;
    void OnChangeFontSize() override;
    void OnColorSetChange() override;
    void OnWindowStatus(BOOL bShown) override;
    void OnRefresh() override;
    void Print(CDC* pDC, int nScale) override;
    // Not for a symbol whose extended attribute 8 says it has no details.
    virtual BOOL IsSymbolSupported();

    void ResetData();
    BOOL CalcTSEStockValue(BOOL bUnused);
    // The brokers' quotes, the first BA_MAX_BROKERS of each side.
    BOOL LoadBrokerData();
    BOOL LoadHKBrokerQueue();
    void RequestInfoData(CStockKey* pKey);
    BOOL HasMinuteBars();
    BOOL GetTickKinds(CUIntArray& kinds);
    // 1 new data, 2 a font change (keeps the position), 4 a resize.
    void UpdateScrollBar(int nReason);
    BOOL IsTableType(CStockAttr* pAttr = NULL);
    BOOL IsDataForSymbol(int nKind, const void* pData, int nId);
    BOOL IsTableDataPart(int nKind, const void* pData, CStockKey* pKey);
    BOOL IsTickDataPart(int nKind, const void* pData, CStockKey* pKey);
    void HandleDataPart(int nKind, const void* pData, CStockKey* pKey, BOOL bFull);

    // The stock tables, plain and with bars.
    void DrawStockTables(CDC* pDC, CRect rc);
    void DrawStockTablesWithBars(CDC* pDC, CRect rc);
    void DrawOrderDetailOnly(CDC* pDC, CRect rc);
    void DrawOrderDetailOnlyWithBars(CDC* pDC, CRect rc);
    int DrawBestQuotes(CDC* pDC, CRect rc, int nLevels);
    void DrawBestQuotesWithBars(CDC* pDC, CRect rc, int nLevels);
    void CalcBestQuoteWidths(CDC* pDC, int nLevels);
    void CalcTSEStockItemX2(CDC* pDC);
    void CalcBarColumnWidths();
    int CalcColumnGap(CRect rc, int& nGap);
    int FitBarColumns(CRect rc, int& nGap);
    int DrawBestQuoteRows(CDC* pDC, CRect rc, int nGap, int nUniform, int nLevels);
    int DrawBestQuoteRowsWithBars(CDC* pDC, CRect rc, int nGap, int nUniform, long long nMaxVolume, int nLevels);
    void DrawOrderDetailRows(CDC* pDC, CRect rc, int nGap, int nUniform);
    void DrawOrderDetailRowsWithBars(CDC* pDC, CRect rc, int nGap, int nUniform, long long nMaxVolume);
    void DrawOrderDetailCell(CDC* pDC, CRect rcCell, CRect rcClip, int nField, int nRow, BOOL bSide0);
    long long GetMaxBestQuoteVolume();
    long long GetMaxOrderDetailVolume();
    long long GetOrderDetailVolume(int nRow, BOOL bSide0);
    CRect GetListRect(CDC* pDC);
    CRect GetScrollBarRect(CRect rc);

    // Cell texts.
    void DrawFieldTitle(CDC* pDC, CRect rcCell, CRect rcClip, int nField, int nAlign, BOOL bAlt, BOOL bSecond);
    void DrawFieldValue(CDC* pDC, CRect rcCell, CRect rcClip, int nField, int nAlign, BOOL bAlt, BOOL bSecond,
        BOOL bWindowTotals, int nPeriod);
    long GetFieldText(int nField, CString& strText);
    // A value cell's text and raw value, and its text and back colours.
    CString ValueCellText(int nField, BOOL bAlt, BOOL bSecond, BOOL bWindowTotals, int nPeriod, long long& nValue);
    void ValueCellColors(int nField, long long nValue, int& nColor, int& nBack);
    // The level-1 volume of an emerging stock: lots and odd shares.
    CString LotVolumeText(CStockKey* pKey, int nField);
    static void ShortenToFit(CDC* pDC, CString& strText, CRect rc, BOOL bDigits);
    // The notice of a symbol without a table.
    void DrawNoData(CDC* pDC, CRect rc, BOOL bResourceText);
    // An index's statistics for the chosen market (not 4) and for a period
    // of market 4, with their texts ("--" without a value); no value is MU_NOVALUE.
    long long GetMarketStatValue(int nField, CString* pText, BOOL bFirstTick);
    long long GetPeriodStatValue(int nField, CString* pText, int nPeriod);
    // Field 97 in ten thousands, as the match statistics show it.
    CString FormatMarketStatValue(int nField, CStockKey* pKey, const long long* pValue);
    int CalcStatColumnWidth(CDC* pDC, const int* pFields, BOOL bFirstTick);
    void CalcStatLayout(CDC* pDC, const CRect& rc);
    void DrawMarketStats(CDC* pDC, CRect rc);
    void DrawMarketStatsByPeriod(CDC* pDC, CRect rc);
    // The band with the market's caption and its table below.
    void DrawIndexStats(CDC* pDC, CRect rc);
    BOOL IsMarketDataPart(int nKind, const void* pData, CStockKey* pKey);
    // The two-block quote statistics: the quote's fields above, the first
    // statistics tick's below; bType11 four columns and other captions.
    void DrawQuoteStats(CDC* pDC, CRect rc, BOOL bType11);
    void DrawQuoteStatsTable(CDC* pDC, CRect rc, BOOL bType11);
    int CalcQuoteStatsWidths(CDC* pDC, CRect rc, BOOL bType11);
    int CalcFieldGroupWidth(CDC* pDC, const int anFields[3], BOOL bTick);
    const int* GetColumnWidths() const { return m_anColWidth; }

    // The brokers' quotes: type 12 with the side volumes (layouts 1 to 3) or
    // without, type 27 with each side's total.
    void DrawBrokerQuoteTables(CDC* pDC, CRect rc);
    void DrawBrokerQuoteTablesPlain(CDC* pDC, CRect rc);
    void CalcQuoteLineWidths(CDC* pDC);
    void DrawQuoteLine(CDC* pDC, CRect rc, int nGap, int nUniform);
    void DrawSideVolumeLine(CDC* pDC, CRect rc);
    void DrawBrokerRows(CDC* pDC, CRect rc);
    void DrawBrokerSummaryTables(CDC* pDC, CRect rc);
    void CalcBrokerSummaryWidths(CDC* pDC);
    void DrawBrokerSummaryHeader(CDC* pDC, CRect rc);
    void GetBrokerSideSummary(BOOL bSide0, CString& strCaption, CString& strSide, CString& strTotal);
    void SumBrokerVolumes(double& dSide0, double& dSide1);
    void DrawBrokerSummaryRows(CDC* pDC, CRect rc);
    // The Hong Kong broker queue under the best quote's captions.
    void DrawBrokerQueueTables(CDC* pDC, CRect rc);
    void CalcQuoteLineWidthsHK(CDC* pDC);
    void DrawQuoteCaptionRow(CDC* pDC, CRect rc);
    void DrawBrokerQueue(CDC* pDC, CRect rc);
    void DrawQueueLevelRow(CDC* pDC, CRect rcCell, CRect rcClip, int nLevel, BOOL bSide1, int nAlign);
    void FillQueueCell(CDC* pDC, CRect rc, int nLevel, int nSide, int nLine);
    static const CStringArray* FindBrokerByCode(const CPtrArray* pList, CString strCode);
    // Four digits at least, a longer number whole.
    static CString BrokerNumberText(int nBroker);
    // Lines of all levels: each its brokers and two.
    int GetQueueLineCount() const;
    const CUIntArray& GetQueueLines() const { return m_arrQueueLines; }

    void LayoutControls();
    void ApplyRadioFont();
    void SyncMarketButtons();
    void LayoutMarketButtons(CDC* pDC, const CRect& rc);
    void LayoutMarketText(CDC* pDC, const CRect& rc);
    void FillMarketBar(CDC* pDC);
    void DrawMarketText(CDC* pDC);
    void InitMarketButtonBitmaps();

    const CPriceVolumeArray& GetSide0() const { return m_arrSide0PV; }
    const CPriceVolumeArray& GetSide1() const { return m_arrSide1PV; }
    long long GetSide0Volume() const { return m_nSide0Volume; }
    long long GetSide1Volume() const { return m_nSide1Volume; }
    BOOL NeedsScroll() const { return m_bNeedScroll; }
    CFlatScrollbar* GetScrollBar() { return &m_wndVScroll; }
    int GetBrokerCount(int nSide) const { return nSide == 0 ? m_nSide0Brokers : m_nSide1Brokers; }
    const CTickInfoItem& GetBroker(int nSide, int i) const { return nSide == 0 ? m_aSide0Brokers[i] : m_aSide1Brokers[i]; }
    const std::vector<int>& GetSideVolumes() const { return m_arrSideVolumes; }
    int GetBAMarket() const { return m_nBAMarket; }
    BOOL IsNoUpDown() const { return m_bNoUpDown; }
    CMUTwoStateBtn* GetMarketButton(int nMarket) { return &m_btnMarket[nMarket - 1]; }
    CButton* GetRadio(BOOL bNoUpDown) { return bNoUpDown ? &m_btnNoUpDown : &m_btnUpDown; }
    CRect GetMarketTextRect() const { return m_rcMarketText; }
    // The bar form was drawn by the last paint.
    BOOL DrewBars() const { return m_bDrewBars; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnRadioClicked();
    afx_msg void OnMarketButton1();
    afx_msg void OnMarketButton2();
    afx_msg void OnMarketButton3();
    afx_msg void OnMarketButton4();
    afx_msg void OnMarketButton5();
    afx_msg void OnMarketButton6();
    DECLARE_MESSAGE_MAP()

    BOOL CreateScrollBar();
    // Borderless full screen: the tables take the scroll bar's room.
    BOOL IsFullScreenTable();
    // The row at the top of a scrolled table.
    int GetFirstScrollRow();
    void DrawCellText(CDC* pDC, CRect rc, const CString& strText, BOOL bDigits, UINT nFormat);
    void DrawBrokerQuotes(CDC* pDC, CRect rc, BOOL bSideVolumes);
    void DrawBrokerBox(CDC* pDC, CRect rcBox, int nRow, int nSide);
    int GetQueueLevelPrice(int nLevel, int nSide);
    // Line 1 of a level its captions, from 2 on a broker's number and name.
    void DrawQueueBrokerLine(CDC* pDC, CRect rcRow, int nLevel, int nSide, int nLine);
    // A shown child printed at its place in the window times the print scale.
    void PrintChildAt(CDC* pDC, int nScale, CWnd& child, const std::function<void()>& print);
    void PrintClientOf(CDC* pDC, CWnd& child);
    // Each shown broker's box, filled and framed, its inside handed to draw with the row's texts.
    void ForEachBrokerBox(CDC* pDC, CRect rc, int hBox,
        const std::function<void(CRect, const CTickInfoItem&, const CString*)>& draw);
    // The pane's buffer for a paint (pDC without one), its clip box filled with the background.
    CDC* BeginBufferedPaint(CDC* pDC, CRect& rcClient, CRect& rcClip, CDC*& pBuffer);
    void ChooseMarket(int nMarket);
    void RebuildMinuteBars(CStockKey* pKey);
    // Visible and total rows of the table's scroll bar.
    void CountScrollRows(CDC* pDC, CStockKey* pKey, int* pnVisible, int* pnTotal);

    void RequestSeries(CStockKey* pKey);
    void LoadBySymbolType(CStockKey* pKey);
    int GetBestQuoteLevels(CStockKey* pKey);
    // Clears the widths and measures the tables to draw in rc: the best
    // levels (nLevels, 0 none), the book in depth, the bar columns; the part
    // of rc they take.
    CRect MeasureTables(CDC* pDC, CRect rc, int nLevels, BOOL bDetail, BOOL bBars);
    // The bar columns are wide enough and some volume is shown.
    BOOL BarsFit(long long nMax);
    void Repaint();
    CString QuantityText(CStockKey* pKey, long long nValue);
    CString UnitQuantityText(CStockKey* pKey, double dValue, int nField, int nUnit);
    // A volume's text in the key's units.
    void ApplyVolumeUnit(CStockKey* pKey, CString& strText, int nValue, int nField);
    long long StatSourceValue(CStockKey* pKey, int nField, CString& strText, BOOL bSecond, int nPeriod);
    // nPeriod 0 the chosen market, else a period of market 4.
    long long StatValue(CStockKey* pKey, int nField, CString* pText, BOOL bFirstTick, int nPeriod);
    long long BaseStatValue(CStockKey* pKey, int nField, BOOL bFirstTick, int nPeriod);
    long long ReadStatTick(CStockKey* pKey, int nSeries, int nTick, int nField);
    CString StatText(int nField, long long nValue);
    CRect StatCell(CRect rc, int nColumn, int nRow, int h, int nGap, int nUniform);
    // Cells of the columns laid out in m_anColWidth, row by row; draw(cell, row, column).
    void DrawStatTable(CDC* pDC, CRect rc, int nRows, int nColumns, const std::function<void(CRect, int, int)>& draw);
    void DrawTableText(CDC* pDC, CRect rc, CRect rcClip, CString strText, int nTextColor, int nBackColor, BOOL bDigits,
        int nAlign);
    int ColumnLeft(int nColumn, CRect rc, int nGap, int nUniform, const int* pnWidths, int nColumns, BOOL bBars);
    const CPriceVolumeItem* GetOrderDetailItem(int nRow, BOOL bSide0);

    int m_anColWidth[5] = {};
    int m_anColWidth2[6] = {};
    int m_anColWidth3[6] = {};
    // The side totals of the book in depth, in 64 bits: lots times their count overflow 32.
    long long m_nSide0Volume = 0;
    long long m_nSide1Volume = 0;
    CPriceVolumeArray m_arrSide0PV;
    CPriceVolumeArray m_arrSide1PV;
    CFlatScrollbar m_wndVScroll;
    BYTE m_bNeedScroll = FALSE;
    int m_nVariant = 1;
    int m_nBAMarket = 1;
    std::pair<int, int> m_lastFieldPair;
    BOOL m_bDrewBars = FALSE;
    CTickInfoItem m_aSide0Brokers[BA_MAX_BROKERS];
    CTickInfoItem m_aSide1Brokers[BA_MAX_BROKERS];
    int m_nSide0Brokers = 0;
    int m_nSide1Brokers = 0;
    CHKQueueData m_brokerQueue;
    CUIntArray m_arrQueueSide0;
    CUIntArray m_arrQueueSide1;
    CUIntArray m_arrQueueLines;
    std::vector<int> m_arrSideVolumes;
    CButton m_btnNoUpDown;
    CButton m_btnUpDown;
    CMUTwoStateBtn m_btnMarket[BA_MARKET_COUNT];
    BYTE m_bNoUpDown = FALSE;
    CRect m_rcMarketText;
    CRect m_rcMarketBar;
    CBrush m_brBack;
};
