// What the price indicators' calculations share: the fields of a stretch of
// bars copied into flat arrays, so that windows look back by index, and the
// writes of a record's first lines through its block's plain arrays.
#pragma once

#include "charts/indicators/TABlockWalk.h"

#include <algorithm>
#include <vector>

// A calculation over bars [nFirst, nEnd) in the five-argument form.
typedef BOOL (*TAStretchFunction)(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam,
                                  int nFirst, int nEnd);

// The same as the base's calculation form, which also passes the chart's nBars.
template <TAStretchFunction CALC>
BOOL CalcOverBars(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int, int nFirst,
                  int nEnd)
{
    return CALC(pBars, pValues, arParam, nFirst, nEnd);
}

// Fields of bars [nFrom, nEnd); the accessors take bar indices. An empty
// slot reads as a bar of zeros that does not exist.
struct CTABarFields {
    void Gather(const CTABarSeries* pBars, int nFrom, int nEnd);
    // The bars a stretch [nFirst, nEnd) reads: from nBack bars before it on.
    void GatherBack(const CTABarSeries* pBars, int nFirst, int nEnd, int nBack)
    {
        Gather(pBars, std::max(std::min(nFirst, nEnd) - std::max(nBack, 0), 0), nEnd);
    }

    bool Exists(int i) const { return used[Slot(i)] != 0; }
    // Dated: a real date (an empty slot's date is 0).
    bool Dated(int i) const { return date[Slot(i)] > 0; }
    bool HasDate(int i) const { return date[Slot(i)] != 0; }
    // Prices widened, so that differences of the largest prices stay exact.
    long long Open(int i) const { return open[Slot(i)]; }
    long long High(int i) const { return high[Slot(i)]; }
    long long Low(int i) const { return low[Slot(i)]; }
    long long Close(int i) const { return close[Slot(i)]; }
    size_t Slot(int i) const { return static_cast<size_t>(i - nFrom); }

    int nFrom = 0;
    std::vector<LONG> date;
    std::vector<LONG> open;
    std::vector<LONG> high;
    std::vector<LONG> low;
    std::vector<LONG> close;
    std::vector<unsigned char> used;
};

// Line nLine (1 to 3) of a record as it stands; the empty value when the
// record does not hold it.
inline double HeldLine(const CTAFirstLines& lines, size_t nSlot, UINT nLine)
{
    if (lines.pCount[nSlot] <= nLine)
        return TA_EMPTY_VALUE;
    return nLine == 1 ? lines.pLine1[nSlot] : (nLine == 2 ? lines.pLine2[nSlot] : lines.pLine3[nSlot]);
}

// Lines 0 and 1, or 0 to 2, of a record; its other lines stay as they are.
inline void SetLines(const CTAFirstLines& lines, size_t nSlot, double d0, double d1)
{
    if (lines.pCount[nSlot] < 2)
        lines.pCount[nSlot] = 2;
    lines.pLine0[nSlot] = d0;
    lines.pLine1[nSlot] = d1;
}
inline void SetLines(const CTAFirstLines& lines, size_t nSlot, double d0, double d1, double d2)
{
    if (lines.pCount[nSlot] < 3)
        lines.pCount[nSlot] = 3;
    lines.pLine0[nSlot] = d0;
    lines.pLine1[nSlot] = d1;
    lines.pLine2[nSlot] = d2;
}

// The largest (Keep std::greater) or smallest (std::less) of the last n
// values pushed, each push O(1) on the average: the values that can no
// longer win are dropped as they are beaten.
template <class Keep>
class CTAWindowExtreme {
public:
    explicit CTAWindowExtreme(int n)
        : m_n(std::max(n, 1)), m_arIndex(static_cast<size_t>(m_n) + 1), m_arValue(static_cast<size_t>(m_n) + 1)
    {
    }
    // Value v of index i, the indices pushed in order.
    void Push(int i, long long v)
    {
        while (m_nCount > 0 && !Keep()(m_arValue[Back()], v)) {
            m_nBack = m_nBack == 0 ? m_arValue.size() - 1 : m_nBack - 1;
            --m_nCount;
        }
        m_arIndex[m_nBack] = i;
        m_arValue[m_nBack] = v;
        m_nBack = Next(m_nBack);
        ++m_nCount;
        if (m_arIndex[m_nFront] <= i - m_n) {
            m_nFront = Next(m_nFront);
            --m_nCount;
        }
    }
    long long Best() const { return m_arValue[m_nFront]; }

private:
    size_t Back() const { return m_nBack == 0 ? m_arValue.size() - 1 : m_nBack - 1; }
    size_t Next(size_t n) const { return n + 1 == m_arValue.size() ? 0 : n + 1; }

    int m_n;
    std::vector<int> m_arIndex;
    std::vector<long long> m_arValue;
    size_t m_nFront = 0;
    size_t m_nBack = 0;
    size_t m_nCount = 0;
};

// The stretch's bounds within every bar and record, its first bar at least
// 0; FALSE for an empty bar series.
BOOL ClipPriceStretch(const CTABarSeries* pBars, const CTAValueSeries* pValues, int& nFirst, int& nEnd);

// Line 0 of records [nFirst, nEnd) that hold a value, divided by dDivisor:
// stored price units to shown ones.
void DivideFirstLine(CTAValueSeries* pValues, int nFirst, int nEnd, double dDivisor);

// Line nLine of record nIndex; the empty value for a missing record or line.
double RecordLine(const CTAValueSeries* pValues, int nIndex, UINT nLine);

// A period parameter; 0 when the array does not hold it.
int PeriodParam(const CArray<int, int>& arParam, int n);
