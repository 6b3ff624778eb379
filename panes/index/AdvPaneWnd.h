// The window of mode 3, the advance/decline pane: the market statistics of
// one chart ID (AdvID 1 to 12). The Taiwan IDs plot the latest snapshots of
// TSEADV.TW beside, with Type 2, the index's own day; IDs 11 and 12 the
// mainland index's minutes with amount and change bars.
#pragma once

#include "outside/muStock/StockkeyPoolMgr.h"
#include "panes/index/AdvSnapshotCache.h"
#include "panes/index/IndexPaneWnd.h"

#include <memory>
#include <vector>

class CAdvModeData;
struct MUMinTick;

#define ADV_PANE_MENU 8425

// One minute of a mainland index.
struct AdvMinute {
    double dPrice = 0;
    double dSecond = 0;
    double dAmount = 0;
    int nTime = 0;
};

class CAdvPaneWnd : public CIndexPaneWnd {
    DECLARE_DYNCREATE(CAdvPaneWnd)
public:
    static constexpr double MISSING = -2147483648.0;
    static constexpr int SERIES_SIZE = 1600;

    CAdvPaneWnd();
    ~CAdvPaneWnd() override;

    // The index the chart ID follows: "TSE.TW" for the Taiwan IDs 1 to 10,
    // the Shanghai and Shenzhen indexes for 11 and 12; empty otherwise.
    static LPCTSTR GetIndexSymbol(int nAdvID);
    // The chart ID's tick lists of the index and the statistics keys and
    // its series count; FALSE, leaving them, for an ID outside 1 to 12.
    static BOOL GetTickKinds(int nAdvID, int* pIndex0, int* pIndex1, int* pStat0, int* pStat1, int* pSeries);
    // The same for the pane's own ID; the series count is kept.
    BOOL GetTickKinds(int* pIndex0, int* pIndex1, int* pStat0, int* pStat1);

    virtual CAdvModeData* GetAdvModeData();
    int GetAdvID();

    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void InitialUpdate() override;
    void DrawPane(CDC* pDC) override;
    void ApplyModeData(CModeData* pData) override;
    void RedrawIfDirty(BOOL bSkip) override;
    CString GetPaneTitle(BOOL bFull) override;
    void SetPaneActive(BOOL bActive) override;
    virtual void RecalcAndRedraw();

    // Keys and data requests.
    virtual BOOL ResolveKeys();
    void RequestData(BOOL bIndex, BOOL bStat);
    void SetupKeys();
    void Redraw();
    BOOL ApplySettings(CAdvModeData* pMine, CAdvModeData* pNew);
    static BOOL MatchesNotify(int nKind, const void* pRecord, int nList0, int nList1, CStockKey* pKey);
    LRESULT HandleIndexNotify(int nKind, const void* pRecord);
    LRESULT HandleStatNotify(int nKind, const void* pRecord);
    // A new snapshot of the statistics key: into the cache, the series and
    // the scales.
    void TakeStatSnapshot();

    // Series and snapshot caches.
    void BuildIndexSeries(BOOL bIndex, BOOL bStat);
    void AppendSnapshot(int nID);
    void ValidateSnapshots(int nID);
    BOOL TrimSnapshots(int nID);
    void DropSnapshots(int nID, int n);
    void WriteIndexSnapshot(int nID);
    BOOL IsSameSnapshotTime(int nID, int nList0, int nList1);
    static int GetSnapshotCount(int nID);
    static void CountFirstSnapshot(int nID);
    static void ResetSnapshots(int nID);
    void SyncStatCount(int nID);
    void BuildStatSeries();
    void LoadStatPoint(int nID, int i);
    void RebuildFromIndex(int nID);
    double GetMinuteChange(int i) const;
    void ResetAll();
    void ResetIndexData();
    void ResetStatData();
    void ResetStatRange();

    // Ranges, scales and coordinates.
    void InitRanges(int nID, BOOL bIndex, BOOL bStat);
    void SetDefaultRanges();
    int CalcStatScale(int nHeight, int nWhich);
    int CalcIndexScale(int nHeight, int nWhich);
    void BalanceStatRange(int nBase);
    void RecalcScales();
    static int ValueToY(double v, double dMin, double dMax, const CRect& rc);
    // A bar label fh high at nTop is written only below the line chart's
    // lowest label, which sits on the bar band's top nBarTop: the two would
    // overprint.
    static BOOL IsBarLabelShown(int nTop, int nBarTop, int fh);
    static int IndexToX(int n, int nFirst, int nLast, const CRect& rc);
    int GetTradeSeconds(BOOL bOpen, BOOL bExtend);
    int GetTradePoints();
    int ChangeBarLength(double dChange, double dMin, double dMax, const CRect& rc) const;

    // Tool-tip texts; FALSE without a positive value at the position.
    BOOL GetStatTipText(int p, int nSeries, CString* pText);
    BOOL GetIndexTipText(int p, int nSeries, CString* pText);
    // The tip text of a tool id, as the tool tip shows it.
    CString GetToolTipTextOf(int nID);

    // Read by the tests and the benchmarks.
    const CRect& GetStatRect() const { return m_rcStat; }
    const CRect& GetIndexRect() const { return m_rcIndex; }
    int GetStatCount() const { return m_nStatCount; }
    int GetIndexCount() const { return m_nIndexCount; }
    int GetSlots() const { return m_nSlots; }
    int GetBandPercent() const { return m_nBandPercent; }
    double GetStat(int nSeries, int i) const;
    double GetIndex(int nSeries, int i) const;
    int GetStatTime(int i) const;
    const std::vector<AdvMinute>& GetMinutes() const { return m_arMinute; }
    CStockKey* GetIndexKey() const { return m_pStockKeyIndex; }
    CStockKey* GetStatKey() const { return m_pStockKeyStat; }

    double m_dIndexMax = 100.0;
    double m_dIndexMin = 0.0;
    double m_dStatMax = 55.0;
    double m_dStatMin = 45.0;
    double m_dStatBarMax = 0.0;
    double m_dStatBarMin = 0.0;
    double m_dIndexBarMax = 0.0;
    double m_dIndexBarMin = 0.0;
    double m_dIndexRef = 0.0;
    double m_dStatRef = 0.0;

protected:
    // The key's minute records of a tick list at one-minute frequency.
    virtual int GetMinuteRecords(int nList, std::vector<MUMinTick>& records);
    virtual BOOL IsKeyQuoteValid(CStockKey* pKey) const;
    virtual int GetKeyTradeTime(int nSession) const;
    // The divisor of the index key's raw prices: its own scale; hundredths
    // without a key.
    virtual int GetPriceScale() const;
    double GetPriceDivisor() const { return GetPriceScale(); }
    // The key's quote date (year, month, day), 0 without a valid quote.
    int GetKeyQuoteDate(CStockKey* pKey) const;

    CModeData* GetIndexModeData() override;
    CDC* GetPrintMemDC(int cx, int cy, BOOL bRecreate) override;
    void OnFontSizeChanged() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg BOOL OnToolTipText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnToggleTitle();
    afx_msg void OnUpdateToggleTitle(CCmdUI* pCmdUI);
    afx_msg void OnSettings();
    afx_msg LRESULT OnDataNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    CStockKey* m_pStockKeyIndex = nullptr;
    CStockKey* m_pStockKeyStat = nullptr;

private:
    static void SetAt(std::vector<double>& series, int n, double dValue);
    static double GetAt(const std::vector<double>& series, int n);
    void FullRefresh();
    // The index's quote and lists asked for again and its series rebuilt.
    void ReloadIndex();
    BOOL IsIndexQuickMode();
    void RecreateMemDC();
    BOOL EnsureBitmap();
    // The statistics value ratio (a, b); the marker when either is missing.
    static double Ratio(int a, int b);
    double IndexValue(int nID, int nSeries, int nList, int p);

    // Drawing.
    void FillBackground(CDC* pDC);
    void DrawTitle(CDC* pDC, const CRect& rcTitle);
    int GetStatLabelWidth(CDC* pDC);
    int GetIndexLabelWidth(CDC* pDC);
    void DrawFrames(CDC* pDC);
    void DrawMainlandFrames(CDC* pDC);
    void DrawScaleLabels(CDC* pDC, int nWhich, CRect rc, int n, int nSide, int nChart);
    void DrawMainlandScaleLabels(CDC* pDC, int nWhich, CRect rc, int n, int nSide, int nChart);
    void DrawMainlandTimeAxis(CDC* pDC, CStockKey* pKey, int nList);
    void DrawSeries(CDC* pDC, CStockKey* pKey, CRect rcArea, CRect rcClip, double dMin, double dMax, int nList0,
        int nList1, int nSeries, BOOL bSlots, int nCount);
    void DrawMainlandSeries(CDC* pDC, CStockKey* pKey, CRect rcArea, CRect rcClip, double dMin, double dMax,
        int nList0, int nList1, int nSeries, BOOL bSlots, int nCount);
    static CString FormatRatioLabel(int i, int n, double dMin, double dMax);
    static CString FormatRatioLabelInt(int i, int n, double dMin, double dMax);
    void DrawGridLine(CDC* pDC, int x1, int y1, int x2, int y2);
    void DrawBorder(CDC* pDC, const CRect& rc);
    COLORREF Color(int nIndex);

    // Hit tests: a position or -1, with the hit rectangle.
    int HitLines(CPoint pt, const CRect& rcArea, int nSeries, BOOL bIndex, int nHalfBox, CRect* pHit) const;
    int HitBars(CPoint pt, const CRect& rcArea, BOOL bIndex, CRect* pHit) const;
    int HitStatColumns(CPoint pt, int nSeries, CRect* pHit) const;
    double SeriesValue(BOOL bIndex, int nSeries, int p) const;
    int PointX(BOOL bIndex, int p, const CRect& rcArea) const;

    CRect m_rcStat;
    CRect m_rcIndex;
    CStockkeyPoolMgr m_keyPool;
    std::vector<int> m_arTime;
    std::vector<double> m_arIndex0;
    std::vector<double> m_arIndex1;
    std::vector<double> m_arStat0;
    std::vector<double> m_arStat1;
    std::vector<AdvMinute> m_arMinute;
    int m_nSeriesCount = 2;
    int m_nIndexCount = 0;
    int m_nStatCount = 0;
    int m_nSlots = 80;
    std::unique_ptr<CDC> m_pMemDC;
    std::unique_ptr<CBitmap> m_pBitmap;
    CSize m_sizeBitmap;
    int m_nBandPercent = 0;
    // Trading points and the first trading time, kept for the hit tests.
    int m_nTradePoints = 0;
    int m_nTradeOpen = 0;
    int m_nTradeClose = 0;
};
