// The K-line chart object: it owns the indicators of its main chart and
// sub-charts, creates them by id, and gives them its colours, its scale mode
// and its loaded data blocks.
#pragma once

#include "platform/mfc.h"

#include <memory>
#include <vector>

class CTADataBlock;
class CTAIndicator;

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

    std::vector<COLORREF> m_arColor;
    BOOL m_bLogScale;
    int m_nLotSize;
    BOOL m_bHasVolume;
    std::vector<std::shared_ptr<CTADataBlock>> m_arDataBlock;
};
