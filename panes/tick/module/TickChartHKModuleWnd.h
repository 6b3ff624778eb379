// The intraday chart on the third tab of the Hong Kong module view: the
// tick pane's symbol over its one or two sessions, a price line with the
// benchmark symbols' lines rescaled to its reference price, and per-minute
// volume bars. Every trade row is mapped on the main thread; the range,
// labels, minutes, sessions and areas come from the engine parts it embeds,
// and each frame draws from one snapshot of their results.
#pragma once

#include "panes/tick/TickChildWnd.h"
#include "panes/tick/module/TickBenchmarkKeys.h"
#include "panes/tick/module/TickChartLayout.h"
#include "panes/tick/module/TickPriceScale.h"
#include "panes/tick/module/TickTimeMap.h"
#include "panes/tick/module/TickVolumeScale.h"

class CFontRef;

class CTickChartHKModuleWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickChartHKModuleWnd)
public:
    CTickChartHKModuleWnd();
    ~CTickChartHKModuleWnd() override;

    void DrawContent(CDC* pDC) override;
    void OnSymbolChange() override;
    void OnZNDataNotify(int nKind, void* pData, BOOL bPaneKeyAffected) override;
    void OnWindowStatus(BOOL bShow) override;
    void OnRefresh() override;
    void Print(CDC* pDC, int nScale) override;

    // Each fills the rectangle to repaint, empty for nothing.
    BOOL OnMainKeyNotify(int nKind, void* pData, CRect* pInvalid);
    // New trades of the pane's key: the newest segment, or all when a scale moved.
    BOOL OnMainTick(CStockKey* pKey, CRect* pInvalid);
    BOOL ReloadAll(CStockKey* pKey, CRect* pInvalid);
    BOOL ReloadSessions(CStockKey* pKey, CRect* pInvalid);
    BOOL RecalcForKey(CStockKey* pKey, CRect* pInvalid);
    BOOL OnBenchmarkKeyNotify(CStockKey* pKey, int nKind, void* pData, CRect* pInvalid);
    BOOL OnBenchmarkTick(CStockKey* pKey, CRect* pLine, CRect* pVolume);
    BOOL UpdatePriceRangeForKey(CStockKey* pKey, CRect* pInvalid, BOOL* pbChanged);
    BOOL RecalcVolumeScale(CRect* pInvalid);
    BOOL RecalcPriceScale(CRect* pRect, BOOL* pChanged);
    BOOL RecalcScales(CRect* pPriceRect, CRect* pVolumeRect);
    BOOL RecalcForBenchmarkQuote(CStockKey* pKey, CRect* pPriceRect, CRect* pVolumeRect);
    void ResetDrawState();
    void ResetPriceRange();
    void ResetMinuteVolumes();

    // The paint steps, in z-order; each draws only when its step can.
    void PaintTimeAxis(CDC* pDC, CRect rcTimeAxis, CRect rcPlot);
    void PaintPriceAxis(CDC* pDC, CRect rcPriceLabels, CRect rcPrice);
    void PaintVolumeAxis(CDC* pDC, CRect rcVolume, CRect rcVolumeLabels, CRect rcSpare);
    void PaintVolumeBars(CDC* pDC, CRect rcVolume);
    void PaintLines(CDC* pDC, CRect rcPrice, CRect rcVolume);

    void DrawTimeAxis(CDC* pDC, CStockKey* pKey, CRect rcTimeAxis, CRect rcPlot);
    void DrawPriceAxis(CDC* pDC, CStockKey* pKey, CRect rcPriceLabels, CRect rcPrice, int nLabelMode);
    void DrawPriceLabel(
        CDC* pDC, CStockKey* pKey, CFontRef* pFont, int nPrice, CRect rcLabels, int y, BOOL bChangeRatio);
    void DrawReferenceLine(CDC* pDC, CRect rcPrice, int y);
    void DrawVolumeAxis(CDC* pDC, CRect rcVolume, CRect rcVolumeLabels, CRect rcSpare);
    void DrawVolumeBars(CDC* pDC, CRect rcVolume);
    void DrawFrames(CDC* pDC, CRect rcPlot, CRect rcPrice, CRect rcVolume);
    void DrawPriceLines(CDC* pDC, CRect rcPrice);
    void DrawBenchmarkLine(CDC* pDC, CStockKey* pKey, CRect rcUpper, CRect rcLower, int nTop, int nBottom, int nMid,
        BOOL bSingle, int nIndex);
    void DrawMainPriceLine(CDC* pDC, CStockKey* pKey, CRect rcUpper, CRect rcLower, int nTop, int nBottom, int nMid,
        int nTickCount, BOOL bSingle);

    const CPtrArray& GetBenchmarkKeys() const { return m_arrBenchmarkKeys; }
    int GetSessionOpen(int i) const { return m_nSessionOpen[i]; }
    int GetSessionClose(int i) const { return m_nSessionClose[i]; }
    int GetPriceMax() const { return m_nPriceMax; }
    int GetPriceMin() const { return m_nPriceMin; }
    const CUIntArray& GetMinuteTimes() const { return m_arrMinuteTimes; }
    const CTickTimeMap& GetTimeMap() const { return m_timeMap; }
    const CTickChartLayout& GetLayout() const { return m_layout; }

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // The tick pane's key and settings; both NULL without a pane.
    void FindContext(CStockKey** ppKey, CTickModeData** ppSettings);
    CStockKey* GetPaneKey();
    CTickModeData* GetPaneSettings();
    void ReloadSessionTimes();
    // Attaches the pane's key and settings afresh, reloads the sessions and
    // the benchmark keys and recomputes the scales.
    void LoadForPane();
    void RecalcAll();
    void RelabelPrices();
    // The largest minute and the volume labels over the bars as they are.
    void RelabelVolumes();
    // The paint steps into the areas of a layout that succeeded.
    void PaintAreas(CDC* pDC, const CRect* pAreas);
    void TakeSnapshot(CStockKey* pKey, CTickModeData* pSettings);
    BOOL HasRangeCopy() const { return !(m_nPriceMax == 0 && m_nPriceMin == 0); }
    CRect ClientRect();

    CPtrArray m_arrBenchmarkKeys;
    CUIntArray m_arrMinuteTimes;
    CUIntArray m_arrMinuteVolumes;
    int m_nSessionOpen[2] = {-1, -1};
    int m_nSessionClose[2] = {-1, -1};
    int m_nPriceMax = 0;
    int m_nPriceMin = 0;
    int m_nPriceLabels[TICK_PRICE_LABELS] = {};
    int m_nPriceLabelWidth = 0;
    int m_nVolumeLabels[TICK_VOLUME_LABELS] = {};
    int m_nMaxMinuteVolume = 0;
    int m_nVolumeLabelWidth = 0;
    CTickTimeMap m_timeMap;
    CTickPriceScale m_priceScale;
    CTickChartLayout m_layout;
    CTickVolumeScale m_volumeScale;
    CTickBenchmarkKeys m_benchmarkKeys;
    CTickSessionTime m_sessionTime;
    CTickChartFontPart m_fontPart;
};
