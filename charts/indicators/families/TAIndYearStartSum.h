// What the running volume sums that start at the first bar of the year
// share: the start bar asked again on every calculation, the stretch of a
// tick, and their look-back, title entry and one line.
#pragma once

#include "charts/indicators/TAIndicator.h"

class CTAIndYearStartSum : public CTAIndicator {
public:
    CTAIndYearStartSum(const CTAIndicatorInfo& info, CTAObj* pOwner, UINT nNameID);

    BOOL Calc(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nRecordWidth) override;
    BOOL CalcInstant(CStockKey* pKey, CTABarSeries* pBars, int nBars, int nLast, int nChanged,
                     int nRecordWidth) override;
    int GetTitleItems(TA_TITLE_ITEM** ppCursor) override;
    int GetMaxParam() override;
    CString GetLineName(int nLine, int nSymbolType, int nBar, BOOL bBrief) override;
    int GetPlotStyle() override;

protected:
    // The whole series from start bar nStart.
    virtual BOOL CalcFrom(CTABarSeries* pBars, int nStart) = 0;
    // Bars [nFirst, nEnd) of a tick, the start bar nStart; FALSE to have the
    // whole series computed.
    virtual BOOL CalcStretch(CTABarSeries* pBars, int nStart, int nFirst, int nEnd) = 0;

private:
    UINT m_nNameID;
};

// A sum whose stretch form does not know the start bar: a stretch that
// holds it is computed as a whole.
template <BOOL (*WHOLE)(CTABarSeries*, CTAValueSeries*, const CArray<int, int>&, int),
          BOOL (*STRETCH)(CTABarSeries*, CTAValueSeries*, const CArray<int, int>&, int, int, int)>
class CTAIndYearStartRun : public CTAIndYearStartSum {
public:
    using CTAIndYearStartSum::CTAIndYearStartSum;

protected:
    BOOL CalcFrom(CTABarSeries* pBars, int nStart) override { return WHOLE(pBars, &m_values, m_info.m_arParam, nStart); }
    BOOL CalcStretch(CTABarSeries* pBars, int nStart, int nFirst, int nEnd) override
    {
        return nStart < nFirst && STRETCH(pBars, &m_values, m_info.m_arParam, 0, nFirst, nEnd);
    }
};

// A sum whose one form takes the start bar and seeds there in a stretch too.
template <BOOL (*CALC)(CTABarSeries*, CTAValueSeries*, const CArray<int, int>&, int, int, int)>
class CTAIndYearStartSeeded : public CTAIndYearStartSum {
public:
    using CTAIndYearStartSum::CTAIndYearStartSum;

protected:
    BOOL CalcFrom(CTABarSeries* pBars, int nStart) override
    {
        return CALC(pBars, &m_values, m_info.m_arParam, nStart, nStart, m_values.GetSize());
    }
    BOOL CalcStretch(CTABarSeries* pBars, int nStart, int nFirst, int nEnd) override
    {
        return CALC(pBars, &m_values, m_info.m_arParam, nStart, nFirst, nEnd);
    }
};
