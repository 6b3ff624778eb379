// The K-line chart object: it owns the indicators of its main chart and
// sub-charts, creates them by id, and gives them its colours, its scale mode
// and its loaded data blocks.
#pragma once

#include "platform/mfc.h"

#include <memory>
#include <vector>

class CStockAttr;
class CStockKey;
class CTABarSeries;
class CTADataBlock;
class CTAIndicator;
class MainChartParam;

class CTAObj {
public:
    CTAObj();
    ~CTAObj();
    CTAObj(const CTAObj&) = delete;
    CTAObj& operator=(const CTAObj&) = delete;

    // An empty holder for an id without a class. A class-library exception
    // during creation is deleted and 0 is thrown in its place.
    std::shared_ptr<CTAIndicator> CreateIndicator(UINT nID, int nSymbolType, int p0, int p1, int p2,
                                                  const CString& strName);
    // Ids 3008 and 3009 with four parameters; any other id as CreateIndicator.
    std::shared_ptr<CTAIndicator> CreateIndicatorEx(UINT nID, int nSymbolType, int p0, int p1, int p2, int p3,
                                                    const CString& strName);

    // Appends the overlays that the settings switch on, with the settings'
    // parameters, to the main-chart list; 0 without an attribute or settings.
    int CreateMainChartIndicators(CStockAttr* pAttr, const MainChartParam* pParam);
    int GetMainChartIndicatorCount() const { return static_cast<int>(m_arMainIndicator.size()); }
    // NULL outside the list.
    CTAIndicator* GetMainChartIndicator(int nIndex) const;
    void RemoveMainChartIndicators() { m_arMainIndicator.clear(); }
    // How many bars the indicators look back; 0 without indicators.
    int GetMaxIndicatorParam() const;
    // Whether a tick updates the indicator: the data-series indicators change
    // only with their own data, not with the symbol's trades.
    static BOOL NeedsInstantCalc(int nID, CStockKey* pKey);

    // The full pass over the overlays: nBarCount the index after the last
    // loaded bar, nBars the index after the last shown one. FALSE at the
    // first overlay that fails.
    BOOL CalcMainChartTA(CStockKey* pKey, CTABarSeries* pBars, int nBarCount, int nBars, int nLast);
    // The tick pass over the last nChanged + 1 bars before nEnd; an overlay
    // whose records no longer match the bars is computed in full.
    BOOL CalcMainChartTAInstant(CStockKey* pKey, CTABarSeries* pBars, int nEnd, int nBars, int nLast, int nChanged);

    // Entry nIndex of the chart's colour set; black for an entry it lacks.
    COLORREF GetColor(int nIndex) const;
    void SetColor(int nIndex, COLORREF crColor);
    BOOL IsLogScale() const { return m_bLogScale; }
    void SetLogScale(BOOL bLogScale) { m_bLogScale = bLogScale; }
    // The symbol's lot size at the chart's frequency, 1 when it has none.
    int GetLotSize() const { return m_nLotSize > 0 ? m_nLotSize : 1; }
    void SetLotSize(int nLotSize) { m_nLotSize = nLotSize; }
    // TRUE when a loaded bar has a volume, and before any load.
    BOOL HasVolume() const { return m_bHasVolume; }
    void SetHasVolume(BOOL bHasVolume) { m_bHasVolume = bHasVolume; }

    // The first loaded data block of data series 0, or an empty reference.
    void GetMainDataBlock(std::shared_ptr<CTADataBlock>& pBlock) const;
    void AddDataBlock(const std::shared_ptr<CTADataBlock>& pBlock);

private:
    std::shared_ptr<CTAIndicator> Create(UINT nID, int nSymbolType, const int* pParams, int nParams,
                                         const CString& strName);

    void AddMainChartIndicator(const std::shared_ptr<CTAIndicator>& pIndicator);

    std::vector<std::shared_ptr<CTAIndicator>> m_arMainIndicator;
    std::vector<COLORREF> m_arColor;
    BOOL m_bLogScale;
    int m_nLotSize;
    BOOL m_bHasVolume;
    std::vector<std::shared_ptr<CTADataBlock>> m_arDataBlock;
};
