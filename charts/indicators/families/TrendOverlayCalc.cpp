#include "charts/indicators/families/TrendOverlayCalc.h"

#include "charts/indicators/families/VolumeWindow.h"

#include <deque>

namespace {

const double E = TA_EMPTY_VALUE;

double MedianOf(const CTABar& bar)
{
    return static_cast<double>(static_cast<long long>(bar.GetHigh()) + bar.GetLow()) / 2.0;
}

// The last value of line nLine before bar nBefore, or the empty value.
double LastLineValue(const CTAValueSeries* pValues, int nBefore, UINT nLine)
{
    for (int j = std::min(nBefore, pValues->GetSize()) - 1; j >= 0; --j) {
        const CTAValueRecord* pRecord = pValues->GetAt(j);
        const double v = pRecord != NULL ? pRecord->GetValue(nLine) : E;
        if (v != E)
            return v;
    }
    return E;
}

// The highest or lowest price of kind KIND over the usable bars of the last
// n indices, as the window's end moves one bar at a time.
template <UINT KIND, class Keep>
class CWindowBest {
public:
    explicit CWindowBest(int n) : m_n(n) {}
    // The best over bars [nEnd - n, nEnd), the bars up to nEnd - 1 pushed;
    // E without a usable bar among them.
    double Best(int nEnd) const
    {
        for (const auto& [i, v] : m_held)
            if (i >= nEnd - m_n)
                return v;
        return E;
    }
    void Push(const CTABarSeries* pBars, int i)
    {
        while (!m_held.empty() && m_held.front().first <= i - m_n)
            m_held.pop_front();
        if (!IsUsableBarAt(pBars, i))
            return;
        const double v = CalcBarPriceAt(pBars, i, KIND);
        while (!m_held.empty() && !Keep()(m_held.back().second, v))
            m_held.pop_back();
        m_held.emplace_back(i, v);
    }

private:
    int m_n;
    std::deque<std::pair<int, double>> m_held;
};

// (highest high + lowest low) / 2 over the bars of the last n indices.
class CMidRange {
public:
    explicit CMidRange(int n) : m_high(n), m_low(n) {}
    void Push(const CTABarSeries* pBars, int i)
    {
        m_high.Push(pBars, i);
        m_low.Push(pBars, i);
    }
    double Mid(int nEnd) const
    {
        const double h = m_high.Best(nEnd);
        const double l = m_low.Best(nEnd);
        return h == E || l == E ? E : (h + l) / 2.0;
    }

private:
    CWindowBest<1, std::greater<double>> m_high;
    CWindowBest<2, std::less<double>> m_low;
};

} // namespace

BOOL CalcAlligator(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>&, int, int nFirst, int nEnd)
{
    static const int PERIOD[3] = {13, 8, 5};
    static const int SHIFT[3] = {8, 5, 3};
    if (!ClipPriceStretch(pBars, pValues, nFirst, nEnd))
        return FALSE;
    double dLast[3];
    for (UINT k = 0; k < 3; ++k)
        dLast[k] = LastLineValue(pValues, nFirst, k);
    for (int i = nFirst; i < nEnd; ++i) {
        double v[3] = {E, E, E};
        for (UINT k = 0; k < 3; ++k) {
            const int n = PERIOD[k];
            const int s = SHIFT[k];
            const int c = s + n - 1;
            if (i < c)
                continue;
            if (i == c) {
                bool bStarted = false;
                double x = E;
                for (int j = 0; j < n; ++j) {
                    const CTABar* pBar = pBars->GetAt(j);
                    if (pBar == NULL)
                        return FALSE;
                    if (!IsUsableBar(pBar))
                        continue;
                    x = bStarted ? x + (MedianOf(*pBar) - x) / n : MedianOf(*pBar);
                    bStarted = true;
                }
                v[k] = x;
            } else {
                const CTABar* pBar = pBars->GetAt(i - s);
                if (pBar == NULL)
                    return FALSE;
                if (IsUsableBar(pBar))
                    v[k] = dLast[k] == E ? MedianOf(*pBar) : dLast[k] + (MedianOf(*pBar) - dLast[k]) / n;
            }
            if (v[k] != E)
                dLast[k] = v[k];
        }
        if (pValues->GetAt(i) != NULL)
            pValues->SetValues(i, v[0], v[1], v[2], E);
    }
    return TRUE;
}

BOOL CalcSAR(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int, int nFirst, int nEnd)
{
    if (!ClipPriceStretch(pBars, pValues, nFirst, nEnd))
        return FALSE;
    const double dFirst = PeriodParam(arParam, 0) * 10.0;
    const double dStep = PeriodParam(arParam, 1) * 10.0;
    const double dMost = PeriodParam(arParam, 2) * 100.0;
    // The state of the last record that holds a trend.
    bool bState = false;
    double b = E;
    double a = dFirst;
    double e = E;
    double t = -1.0;
    const int nState = [&] {
        for (int j = nFirst - 1; j >= 0; --j) {
            const CTAValueRecord* pRecord = pValues->GetAt(j);
            if (pRecord != NULL && pRecord->GetValue(4) != E)
                return j;
        }
        return -1;
    }();
    if (nState >= 0) {
        const CTAValueRecord* pRecord = pValues->GetAt(nState);
        bState = true;
        b = pRecord->GetValue(1);
        a = pRecord->GetValue(2);
        e = pRecord->GetValue(3);
        t = pRecord->GetValue(4);
    }
    for (int i = nFirst; i < nEnd; ++i) {
        const CTABar* pBar = pBars->GetAt(i);
        if (pBar == NULL)
            return FALSE;
        if (!IsUsableBar(pBar))
            continue;
        double s;
        if (!bState) {
            // The trend starts from this bar and the next one.
            if (i + 1 >= pBars->GetSize())
                continue;
            const CTABar* pNext = pBars->GetAt(i + 1);
            if (pNext == NULL)
                return FALSE;
            if (!IsUsableBar(pNext))
                continue;
            if (pNext->GetHigh() > pBar->GetHigh()) {
                t = 1.0;
                s = pBar->GetLow();
                e = pBar->GetHigh();
            } else {
                t = -1.0;
                s = pBar->GetHigh();
                e = pBar->GetLow();
            }
            b = s;
            a = dFirst;
        } else {
            s = b + (e - b) * a / 1000.0;
            auto stepFactor = [&] { a = dMost > a ? a + dStep : dMost; };
            if (t > 0) {
                if (pBar->GetHigh() > e) {
                    e = pBar->GetHigh();
                    stepFactor();
                }
                b = s;
                if (pBar->GetLow() <= s) {
                    b = e;
                    e = pBar->GetLow();
                    a = dFirst;
                    t = -1.0;
                }
            } else {
                if (pBar->GetLow() < e) {
                    e = pBar->GetLow();
                    stepFactor();
                }
                b = s;
                if (pBar->GetHigh() >= s) {
                    b = e;
                    e = pBar->GetHigh();
                    a = dFirst;
                    t = 1.0;
                }
            }
        }
        WriteLines(pValues, i, {s, b, a, e, t});
        bState = true;
    }
    return TRUE;
}

BOOL CalcCDP(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>&, int, int nFirst, int nEnd)
{
    if (!ClipPriceStretch(pBars, pValues, nFirst, nEnd))
        return FALSE;
    if (nFirst == 0 && nEnd > 0) {
        const CTABar* pBar = pBars->GetAt(0);
        CTAValueRecord* pRecord = pValues->GetAt(0);
        if (IsUsableBar(pBar) && pRecord != NULL) {
            pValues->SetDateTime(0, pBar->GetDate(), pBar->GetTime());
            WriteLines(pValues, 0, {E, E, E, E, E});
        }
        nFirst = 1;
    }
    for (int i = nFirst; i < nEnd; ++i) {
        const CTABar* pBar = pBars->GetAt(i);
        const CTABar* pBefore = pBars->GetAt(i - 1);
        if (!IsUsableBar(pBar) || !IsUsableBar(pBefore))
            continue;
        const long long H = pBefore->GetHigh();
        const long long L = pBefore->GetLow();
        const long long C = pBefore->GetClose();
        const double CDP = static_cast<double>(H + L + 2 * C) / 4.0;
        const double dRange = static_cast<double>(H - L);
        WriteLines(pValues, i, {dRange + CDP, 2 * CDP - L, CDP, 2 * CDP - H, CDP - dRange});
    }
    return TRUE;
}

BOOL CalcIKH(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int, int nFirst, int nEnd)
{
    if (!ClipPriceStretch(pBars, pValues, nFirst, nEnd))
        return FALSE;
    const int P0 = PeriodParam(arParam, 0);
    const int P1 = PeriodParam(arParam, 1);
    const int P2 = PeriodParam(arParam, 2);
    const int nSize = pBars->GetSize();
    const int nLead = P1 - 1;
    CMidRange conversion(P0);
    CMidRange base(P1);
    CMidRange spanB(P2);
    // The windows reach back from the stretch's first bar.
    const int nBack = std::max({P0, P1, P2 + nLead, 0});
    for (int j = std::max(nFirst - nBack, 0); j < nFirst; ++j) {
        conversion.Push(pBars, j);
        base.Push(pBars, j);
    }
    for (int j = std::max(nFirst - nBack, 0); j < nFirst - nLead; ++j)
        spanB.Push(pBars, j);
    double w[5] = {E, E, E, E, E};
    for (int i = nFirst; i < nEnd; ++i) {
        conversion.Push(pBars, i);
        base.Push(pBars, i);
        if (i - nLead >= 0 && i - nLead < nSize)
            spanB.Push(pBars, i - nLead);
        if (!IsUsableBarAt(pBars, i))
            continue;
        w[0] = i < P0 - 1 || P0 < 1 ? E : conversion.Mid(i + 1);
        w[1] = i < P1 - 1 || P1 < 1 ? E : base.Mid(i + 1);
        const int nLag = i + nLead;
        if (nLag >= 0 && nLag < nSize) {
            const CTABar* pLag = pBars->GetAt(nLag);
            if (!IsUsableBar(pLag))
                continue;
            w[2] = pLag->GetClose();
        } else {
            w[2] = E;
        }
        w[3] = E;
        if (i >= 2 * nLead && P1 >= 1) {
            const CTAValueRecord* pLead = pValues->GetAt(i - nLead);
            const double c = pLead != NULL ? pLead->GetValue(0) : E;
            const double d = pLead != NULL ? pLead->GetValue(1) : E;
            if (c != E && d != E)
                w[3] = (c + d) / 2.0;
        }
        w[4] = i < (P2 - 1) + nLead || P2 < 1 || P1 < 1 ? E : spanB.Mid(i - nLead + 1);
        WriteLines(pValues, i, {w[0], w[1], w[2], w[3], w[4]});
    }
    return TRUE;
}
