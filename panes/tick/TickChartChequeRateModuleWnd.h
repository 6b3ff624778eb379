// The money-market rate chart: the deals of the whole market, as one
// symbol's deal series, kept by the page's filter and folded into one-minute
// buckets. The tick chart draws the buckets as its minute series: the
// volume-weighted mean rate as the line, the volume as the bars, around the
// mid rate of the day. Message 0x700 (the filter changed) recomputes it.
#pragma once

#include "html/ChequeRateMessages.h"
#include "panes/tick/TickChartChequeRateBuckets.h"
#include "panes/tick/TickChartModuleWnd.h"

class CMoneyMarketFilter;

class CTickChartChequeRateModuleWnd : public CTickChartModuleWnd {
    DECLARE_DYNCREATE(CTickChartChequeRateModuleWnd)
public:
    int GetTickCurrentIndex(CStockKey* pKey, int nTickKind) override;
    int GetTickField(CStockKey* pKey, int nTickKind, int nIndex, int nFieldID) override;
    int GetBasePrice(CStockAttr* pAttr, BOOL* pValid) override;
    BOOL GetDataPriceRange(CStockAttr* pKey, int* pMax, int* pMin) override;
    BOOL RecalcScales(CDC* pDC, CStockKey* pKey, BOOL bNewData) override;
    void OnWindowStatus(BOOL bActive) override;
    // The chart lies below the title band.
    BOOL CalcLayout(CDC* pDC, int left, int top, int right, int bottom, CRect* pPlot, CRect* pPrice,
        CRect* pPriceAxis, CRect* pVolume, CRect* pVolumeAxis, CRect* pVolumeRightAxis, CRect* pInd,
        CRect* pIndAxis, CRect* pTimeAxis) override;
    void DrawContent(CDC* pDC) override;
    void Print(CDC* pDC, int nScale) override;

    // The data window of a bucket: its time, rate, difference from the mid
    // rate and its ratio, volume and the day's volume to it; nothing outside
    // the buckets.
    int GetPriceInfoRows(int nIndex, CStockKey* pKey, CInfoRow* pRows, BOOL bCursorValue, double dValue,
        BOOL bPriceSubChart, int left, int top, int right, int bottom) override;
    // A deal's rate is a fraction in the key's decimals, shown in percent
    // with "%.4f"; "--" for none.
    static CString RateText(CStockAttr* pAttr, int nRate);
    // A drawing tool's summary of the bucket at its point: time, rate and
    // volume, the day's first, highest and lowest rates and its volume to there.
    void FormatTimeLabel(int nSubChart, CToolPoint* pPoint, CString* pText) override;
    // The axis labels and the cursor value as rate texts.
    void FormatPrice(CStockKey* pKey, double dPrice, CString* pText) override;
    void FormatLabelPrice(CStockAttr* pAttr, double dValue, CString& str) override;
    BOOL FormatCursorValue(int nSubChart, CStockKey* pKey, double dValue, int nIndex, CString* pValueText,
        CString* pTimeText, BOOL bUnit) override;

    // The two-line band above the chart: the page's name in the larger font,
    // the trading date in the smaller one; FALSE when both lines do not fit.
    BOOL CalcTitleBand(CDC* pDC, CRect rcClient, CRect* pBand);
    void DrawTitleBand(CDC* pDC, CRect rcBand);

    // The buckets anew from the key's deal series; FALSE without deals.
    BOOL BuildMinuteSeries(CStockKey* pKey);
    BOOL FindDealRecord(int nDealID, int* pIndex) const { return m_buckets.FindDealRecord(nDealID, pIndex); }
    BOOL IsEventMarked(int nDealID) const { return m_buckets.IsEventMarked(nDealID); }
    // The mid rate of the day; FALSE without a bucket.
    BOOL GetReferencePrice(int* pMid) const { return m_buckets.GetReferencePrice(pMid); }
    BOOL GetPriceRange(int* pHigh, int* pLow) const { return m_buckets.GetPriceRange(pHigh, pLow); }
    const CTickChartChequeRateBuckets& GetBuckets() const { return m_buckets; }
    // The filter of the page view over the owner pane; NULL outside one.
    const CMoneyMarketFilter* GetDealFilter();

    // A deal series read as records.
    static std::vector<CChequeDeal> ReadDeals(CStockKey* pKey);

protected:
    // The band drawn over the top of what the chart drew.
    void DrawTitleOver(CDC* pDC);

    afx_msg LRESULT OnFilterText(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    CTickChartChequeRateBuckets m_buckets;
};
