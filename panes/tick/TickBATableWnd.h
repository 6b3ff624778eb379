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
    void ShortenToFit(CDC* pDC, CString& strText, CRect rc, BOOL bDigits);
    // The notice of a symbol without a table.
    void DrawNoData(CDC* pDC, CRect rc, BOOL bResourceText);
    // The market statistics of an index: its band of controls and no values yet.
    void DrawMarketStats(CDC* pDC, CRect rc);
    // The two-block quote statistics table: nothing yet.
    void DrawQuoteStats(CDC* pDC, CRect rc, BOOL bFlag);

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
    void DrawTableText(CDC* pDC, CRect rc, CRect rcClip, CString strText, int nTextColor, int nBackColor, BOOL bDigits,
        int nAlign);
    int ColumnLeft(int nColumn, CRect rc, int nGap, int nUniform, const int* pnWidths, int nColumns, BOOL bBars);
    const CPriceVolumeItem* GetOrderDetailItem(int nRow, BOOL bSide0);

    int m_anColWidth[5] = {};
    int m_anColWidth2[6] = {};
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
