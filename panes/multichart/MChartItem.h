// One mini chart of the multi-chart grid: where it stands, the trade periods
// of its symbol, the high and low of its minute prices, its one-minute
// volume buckets, and how it draws and hit-tests. It holds no key: the
// window passes the cell's (and the benchmark's) stock key to each call.
// Change ratios are in 1/10000 of the reference price.
#pragma once

#include "outside/muKWSymbolAlertMgr/SymbolAlertMark.h"
#include "panes/multichart/MChartLayout.h"

class CColorSet;
class CMultiChartModeData;
class CStockAttr;
class CStockKey;

// The layout, trade periods and volume scale must be set before drawing. The draw code skips an
// empty rectangle, an unset period or a scale of zero instead of reporting an error, so a missed
// step shows up as a blank area.
class CMChartItem {
public:
    // The smallest int, so it is negative and would pass for a fall in price or a time before
    // zero. Test for it before comparing signs or doing arithmetic on a field.
    static constexpr int NO_VALUE = static_cast<int>(0x80000000);
    static constexpr int TICK_LIST = 50;
    // Tick times share the scale of m_nStart and m_nEnd, which is seconds: the time axis places
    // hour h at h * 3600 through the same TimeToX.
    static constexpr int TIME_FIELD = 47;
    static constexpr int PRICE_FIELD = 514;
    static constexpr int VOLUME_FIELD = 515;
    static constexpr int REF_FIELD = 6;

    CMChartItem() = default;
    virtual ~CMChartItem() = default;

    void Reset(CColorSet* pColors, BOOL bKeepLayout);
    void SetTradePeriods(int nDate0, int nStart0, int nEnd0, int nDate1, int nStart1, int nEnd1);
    void GetTradePeriod(int i, int* pDate, int* pStart, int* pEnd) const;
    BOOL HasPeriodOverlap(int nDate, int nFrom, int nTo) const;
    // Gives -1 for an index other than 0 or 1, the same value an unset period holds, so callers
    // can't tell the two apart.
    int GetTradeDate(int i) const { return i == 0 || i == 1 ? m_nDate[i] : -1; }

    void ResetPriceRange() { m_nHigh = 0; m_nLow = 0; }
    BOOL CalcPriceRange(CStockKey* pKey, int* pChanged);
    // Widens the range with the newest tick.
    BOOL UpdatePriceRange(CStockKey* pKey, int* pChanged);
    BOOL CalcRangePercent(CStockKey* pKey, double* pHigh, double* pLow) const;
    int GetHigh() const { return m_nHigh; }
    int GetLow() const { return m_nLow; }
    static int GetRefPrice(CStockKey* pKey);
    static BOOL CalcRatio(const CStockAttr* pAttr, int nRef, int nPrice, double* pRatio);
    // The prices at the chart area's top and bottom under the grid's ratio.
    static BOOL CalcPriceBounds(const CStockAttr* pAttr, int nRef, double dRatio, double* pHigh, double* pLow);

    void ResetVolumes();
    void ClearVolumeBuckets();
    BOOL BuildVolumeBuckets(CStockKey* pKey);
    BOOL CalcMaxVolume();
    BOOL CalcVolumeScale(int* pChanged);
    int GetVolumeScale() const { return m_nVolumeScale; }
    int GetBucketCount() const { return static_cast<int>(m_minuteTimes.GetSize()); }
    // The index must be below GetBucketCount(); neither bucket getter checks it first.
    int GetBucketTime(int i) const { return static_cast<int>(m_minuteTimes[i]); }
    int GetBucketVolume(int i) const { return static_cast<int>(m_minuteVolumes[i]); }

    void SetHorzExtent(int nLeft, int nRight) { m_layout.SetHorzExtent(nLeft, nRight); }
    void SetVertExtent(int nTop, int nBottom) { m_layout.SetVertExtent(nTop, nBottom); }
    BOOL CalcLayout(CDC* pDC, CFont* pFont, int nLineHeight, BOOL bVolume)
    {
        return m_layout.Calc(pDC, pFont, nLineHeight, bVolume);
    }
    // Hands out the live layout, so changes made through it affect the next draw and hit test. The
    // rectangle getters below return copies.
    CMChartLayout& GetLayout() { return m_layout; }
    CRect GetFrameRect() const { return m_layout.GetFrame(); }
    CRect GetChartRect() const { return m_layout.GetChart(); }
    CRect GetVolumeRect() const { return m_layout.GetVolume(); }
    CRect GetStatusIconRect() const { return m_layout.GetStatusIcon(); }
    void GetTitleRects(CRect* pTitle, CRect* pInfo) const;
    CRect GetTitleArea(BOOL bBothLines) const;
    void SetShowStatusIcon(BOOL bShow) { m_layout.SetShowStatusIcon(bShow); }

    // The rectangle is a parameter because the price area and the volume area both place times
    // through this method.
    int TimeToX(const CRect& rc, int t) const;
    int XToTime(double x, const CRect& rc) const;
    int PriceToY(double dPrice, double dHigh, double dLow) const;
    BOOL YToPrice(int y, double dHigh, double dLow, double* pPrice) const;
    static int VolumeToY(int v, const CRect& rc, int nScale);

    static BOOL GetTickRange(CStockKey* pKey, CStockKey* pOtherKey, int* pFirst, int* pLast, int* pCount);
    static BOOL FindFirstValidTick(CStockKey* pKey, int nCount, int* pIndex);
    BOOL FindTickAtX(CStockKey* pOtherKey, CStockKey* pKey, const CRect& rc, int x, int* pIndex, BOOL bRestrict) const;
    BOOL FindNearestTick(CStockKey* pKey, const CRect& rc, int x, int* pIndex) const;
    BOOL GetLastTickRect(CStockKey* pKey, CRect* pRect) const;
    BOOL GetLastTickSpan(CStockKey* pKey, CRect* pRect) const;
    BOOL GetLastVolumeRect(CRect* pRect) const;
    CRect GetDataXRange(const CRect& rc, CStockKey* pKey, int nIndex, int* pFirst, int* pLast) const;

    void SetLineWidth(int n);
    int GetLineWidth() const { return m_nLineWidth; }
    int GetMarkLineWidth() const { return m_nMarkLineWidth; }
    BOOL IsHot() const { return m_bHot; }
    // Sets the flag without repainting. The underline below the name changes when DrawTitle next
    // runs its first pass, or when DrawTitleText runs.
    void SetHot(BOOL bHot) { m_bHot = bHot ? 1 : 0; }
    int GetTitleMode() const { return m_nTitleMode; }
    void ResetTitleMode() { m_nTitleMode = 0; }
    // DrawTitle refreshes the mark on each run that gets past its early returns, so the rectangle
    // is as old as the last title drawn. It stays default-constructed when the title had no room
    // for it.
    const CSymbolAlertMark& GetAlertMark() const { return m_alertMark; }

    void DrawBackground(CDC* pDC);
    void DrawFrame(CDC* pDC);
    void DrawGridLine(CDC* pDC, int y);
    void DrawTimeAxis(CDC* pDC, CFont* pFont);
    void DrawLabel(CDC* pDC, const CString& strText, int x, int y, const CRect* pClip, CFont* pFont, COLORREF crText,
        COLORREF crBack, UINT nOptions);
    void DrawPriceLine(CDC* pDC, CStockKey* pKey, double dTop, double dBottom);
    void DrawMarkLine(CDC* pDC, CStockKey* pMarkKey, CStockKey* pKey, double dTop, double dBottom);
    void DrawVolumeBars(CDC* pDC);
    void DrawTitle(CDC* pDC, CStockKey* pKey, CMultiChartModeData* pData, int nTitleMode, CFont* pFieldFont,
        CFont* pNameFont, const CRect& rcClip, BOOL bFirstPass);
    void DrawTitleText(CDC* pDC, const CString& strText, CFont* pNameFont);
    int CalcTitleMode(CStockKey* pKey, CMultiChartModeData* pData, CFont* pFieldFont, CFont* pNameFont);
    // 0: all fields on the title line; 1: the changes go to the info line;
    // 2: the price too.
    static int TitleModeFor(int nWidth, int nName, int nPrice, int nChanges);
    BOOL HitTestFrame(CPoint pt) const { return m_layout.GetFrame().PtInRect(pt); }
    // Writes *pHit only when it returns TRUE, so the caller must set a starting value. bMark is
    // passed on as the restrict flag of FindTickAtX.
    BOOL HitTestLine(CStockKey* pOtherKey, CStockKey* pKey, double dTop, double dBottom, const CRect& rcHit, CPoint pt,
        int* pHit, BOOL bMark) const;
    static BOOL SegmentHitsRect(CPoint p0, CPoint p1, const CRect& rc);

    // A field's colour and text as the title shows it: the index into the
    // colour set and the background index (0 for none).
    struct CFieldLook {
        CString strText;
        // Must stay equal to kUnchanged in the drawing code: fields with no value or no change
        // keep this default.
        int nColor = 27;
        int nBack = 0;
        // 1 points up, -1 points down and 0 draws no arrow and takes up no width.
        int nArrow = 0;
    };
    static CFieldLook LookOfField(CStockKey* pKey, int nField);

private:
    // The line's points: the column drawing shared by the price and benchmark lines.
    void DrawColumns(CDC* pDC, CStockKey* pKey, int nRef, double dTop, int nFirst, int nLast, BOOL bJoinFirst);
    int TickX(CStockKey* pKey, int i) const;
    BOOL TickPoint(CStockKey* pKey, int i, double dHigh, double dLow, CPoint* pPt) const;
    // Returns how far x moves on, trailing gap included, or 0 when the text did not fit and was
    // left out.
    int DrawField(CDC* pDC, CStockKey* pKey, int nField, int x, const CRect& rcLine, BOOL bInfo, BOOL bFirstPass);
    // Must add up the same arrow and text widths as DrawField, but without the trailing gap, since
    // DrawTitle uses it to step over fields it does not paint.
    int FieldWidth(CDC* pDC, CStockKey* pKey, int nField) const;
    COLORREF Color(int nIndex) const;

    CSymbolAlertMark m_alertMark;
    // The day can have two trade periods, and index i means the same period in the date, start and
    // end arrays. -1 marks an unset one, which the time axis skips because its start is negative.
    int m_nDate[2] = {-1, -1};
    int m_nStart[2] = {-1, -1};
    int m_nEnd[2] = {-1, -1};
    int m_nHigh = 0;
    int m_nLow = 0;
    int m_nVolumeMax = 0;
    // Zero or less means there is no scale, and DrawVolumeBars then paints nothing.
    int m_nVolumeScale = 0;
    // Runs parallel to m_minuteVolumes: entry i of both describes one bucket. Add and remove
    // entries in both together, because the drawing loop takes its count from this array and
    // indexes the other with it.
    CUIntArray m_minuteTimes;
    CUIntArray m_minuteVolumes;
    CMChartLayout m_layout;
    int m_bHot = 0;
    // The last result of CalcTitleMode, also returned when that method lacks a key or font.
    // DrawTitle does not read it and takes its mode as an argument.
    int m_nTitleMode = 0;
    int m_nLineWidth = 2;
    int m_nMarkLineWidth = 1;
    // The defaulted destructor does not delete it, so the colour set must outlive its use here.
    // While it is null, Color() yields black.
    CColorSet* m_pColors = nullptr;
};
