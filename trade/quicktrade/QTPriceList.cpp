#include "trade/quicktrade/QTPriceList.h"

#include <algorithm>
#include <climits>

namespace {

// A grid without a step would step for ever.
const int kMaxRows = 20001;

} // namespace

int CQTPriceList::FindRow(int nPrice) const
{
    auto it = std::find(m_arrPrices.begin(), m_arrPrices.end(), nPrice);
    return it != m_arrPrices.end() ? static_cast<int>(it - m_arrPrices.begin()) : -1;
}

BOOL CQTPriceList::Build(const QTLADDERQUOTE& quote, const CQTPriceSteps& steps, BOOL bLock)
{
    m_nCurPriceRow = 0;
    const int U = quote.nUp;
    const int D = quote.nDown;
    if (U == 0 || D == 0 || U <= D)
        return BuildDefault(quote, steps, bLock);
    const size_t nBefore = m_arrPrices.size();
    m_arrPrices.assign(1, U);
    while (m_arrPrices.back() > D && static_cast<int>(m_arrPrices.size()) < kMaxRows) {
        const int nFrom = m_arrPrices.back();
        const int nNext = steps.StepDown(nFrom);
        if (nNext >= nFrom)
            break;
        if (nFrom > quote.nCurrent)
            ++m_nCurPriceRow;
        m_arrPrices.push_back(nNext);
    }
    m_arrPrices.push_back(0);
    if (bLock)
        LayAroundMarket(quote, steps);
    return m_arrPrices.size() != nBefore;
}

void CQTPriceList::LayAroundMarket(const QTLADDERQUOTE& quote, const CQTPriceSteps& steps)
{
    int H = std::max(quote.nBid1, quote.nAsk1);
    int L = std::min(quote.nBid1, quote.nAsk1);
    const BOOL bBoth = quote.nBid1 != 0 && quote.nAsk1 != 0;
    if (quote.nBid1 == 0 && quote.nAsk1 == 0) {
        if (quote.nCurrent == 0)
            return;
        H = L = quote.nCurrent;
    } else if (!bBoth) {
        H = L = quote.nBid1 != 0 ? quote.nBid1 : quote.nAsk1;
    }
    const int nRows = GetRowCount();
    const int m = (nRows - 1) / 2;
    m_arrPrices[static_cast<size_t>(m)] = H;
    for (int r = m - 1; r >= 0; --r) {
        const int nBelow = m_arrPrices[static_cast<size_t>(r + 1)];
        const int nUp = nBelow != 0 ? steps.StepUp(nBelow) : 0;
        m_arrPrices[static_cast<size_t>(r)] = nUp >= quote.nUp ? 0 : nUp;
    }
    int r = bBoth ? m + 1 : m;
    if (r < nRows)
        m_arrPrices[static_cast<size_t>(r)] = L;
    for (++r; r < nRows; ++r) {
        const int nAbove = m_arrPrices[static_cast<size_t>(r - 1)];
        const int nDown = nAbove != 0 ? steps.StepDown(nAbove) : 0;
        m_arrPrices[static_cast<size_t>(r)] = nDown <= quote.nDown ? 0 : nDown;
    }
}

BOOL CQTPriceList::BuildDefault(const QTLADDERQUOTE& quote, const CQTPriceSteps& steps, BOOL bLock)
{
    const int C = quote.nCurrent;
    const int nRows = 2 * kHalfRows + 1;
    if (C == 0 || C == INT_MAX || C == INT_MIN) {
        m_arrPrices.assign(static_cast<size_t>(nRows), 0);
        return TRUE;
    }
    int H = C;
    int L = C;
    int nSecond = kHalfRows - 1;
    if (bLock && (quote.nBid1 != 0 || quote.nAsk1 != 0)) {
        if (quote.nBid1 == 0 || quote.nAsk1 == 0) {
            H = L = quote.nBid1 != 0 ? quote.nBid1 : quote.nAsk1;
        } else {
            H = std::max(quote.nBid1, quote.nAsk1);
            L = std::min(quote.nBid1, quote.nAsk1);
            nSecond = kHalfRows;
        }
    }
    if (!m_arrPrices.empty() && !bLock && m_arrPrices.front() != 0)
        return FALSE;
    m_arrPrices.assign(static_cast<size_t>(nRows), 0);
    auto set = [&](int nRow, int nPrice) {
        m_arrPrices[static_cast<size_t>(nRow)] = nPrice;
        if (nPrice == C)
            m_nCurPriceRow = nRow;
    };
    set(kHalfRows - 1, H);
    for (int r = kHalfRows - 2; r >= 0; --r)
        set(r, steps.StepUp1(m_arrPrices[static_cast<size_t>(r + 1)]));
    set(nSecond, L);
    for (int r = nSecond + 1; r < 2 * kHalfRows; ++r)
        set(r, steps.StepDown1(m_arrPrices[static_cast<size_t>(r - 1)]));
    return TRUE;
}

BOOL CQTPriceList::BuildFixed(const QTLADDERQUOTE& quote, const CQTPriceSteps& steps)
{
    if (quote.nUp != 0 && quote.nDown != 0 && quote.nUp > quote.nDown)
        return Build(quote, steps, FALSE);
    return BuildCentred(quote.nCurrent, steps, FALSE);
}

BOOL CQTPriceList::BuildCentred(int C, const CQTPriceSteps& steps, BOOL bLock)
{
    const int nRows = 2 * kHalfRows + 1;
    if (C <= 0 || C == INT_MAX) {
        m_nCurPriceRow = 0;
        m_arrPrices.assign(static_cast<size_t>(nRows), 0);
        return TRUE;
    }
    // A list in place keeps its rows, the current price's row among them.
    if (!m_arrPrices.empty() && !bLock && m_arrPrices.front() != 0)
        return FALSE;
    m_arrPrices.assign(static_cast<size_t>(nRows), 0);
    m_arrPrices[kHalfRows] = C;
    m_nCurPriceRow = kHalfRows;
    for (int r = kHalfRows - 1; r >= 0; --r)
        m_arrPrices[static_cast<size_t>(r)] = steps.StepUp1(m_arrPrices[static_cast<size_t>(r + 1)]);
    for (int r = kHalfRows + 1; r < 2 * kHalfRows; ++r)
        m_arrPrices[static_cast<size_t>(r)] = steps.StepDown1(m_arrPrices[static_cast<size_t>(r - 1)]);
    return TRUE;
}
