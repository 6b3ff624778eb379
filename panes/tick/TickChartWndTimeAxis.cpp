/*
 * Maps trade times to x positions and back on an axis that joins the trading sessions and leaves
 * out the breaks between them. Durations supplies the session lengths, and both directions scale
 * an offset in traded seconds against their total, so TimeToX and XToTime must keep using the same
 * lengths. Sessions stay in table order, which lets one that runs up to midnight come before one
 * that starts at 0.
 */
#include "panes/tick/TickChartWnd.h"

#include "outside/muStock/StockKey.h"

#include <algorithm>
#include <cmath>

namespace {

// The first four sessions of non-zero length: their index and duration.
struct CDuration {
    int nSession;
    long long nLength;
};

// Looks at the first four table entries and drops those without a positive length. The limit
// matches the four-element arrays of the callers, and nSession keeps the table index, since
// dropped entries shift the positions in pOut.
int Durations(const CUIntArray& starts, const CUIntArray& ends, CDuration* pOut, long long* pTotal)
{
    int n = 0;
    *pTotal = 0;
    for (INT_PTR i = 0; i < starts.GetSize() && i < ends.GetSize() && i < 4; ++i) {
        const long long nLength = static_cast<long long>(ends[i]) - static_cast<long long>(starts[i]);
        if (nLength <= 0)
            continue;
        pOut[n++] = {static_cast<int>(i), nLength};
        *pTotal += nLength;
    }
    return n;
}

} // namespace

int CTickChartWnd::TimeToX(int left, int, int right, int, int nTime, BOOL bWrap)
{
    CDuration d[4];
    long long nTotal = 0;
    const int n = Durations(m_arrTradeStart, m_arrTradeEnd, d, &nTotal);
    const INT_PTR nSessions = m_arrTradeStart.GetSize();
    // A non-zero n also means nTotal is above zero for the division at the end, and that a lone
    // session has its start before its end, as the clamp needs.
    if (n == 0 || nSessions == 0 || m_arrTradeStart[0] == static_cast<UINT>(-1)
        || m_arrTradeEnd[0] == static_cast<UINT>(-1))
        return left;
    auto start = [this](int i) { return static_cast<long long>(m_arrTradeStart[i]); };
    auto end = [this](int i) { return static_cast<long long>(m_arrTradeEnd[i]); };
    const long long t = nTime;
    long long nOffset = 0;
    if (nSessions == 1) {
        // With bWrap a time after the close goes to the left edge instead of the right one.
        if (bWrap && t > end(0))
            nOffset = 0;
        else
            nOffset = std::clamp(t, start(0), end(0)) - start(0);
    } else {
        BOOL bFound = FALSE;
        long long nSum = 0;
        for (int k = 0; k < n && !bFound; ++k) {
            const int i = d[k].nSession;
            // Both ends count as inside. With sessions 34200 to 41400 and 46800 to 54000, the
            // times 41400 and 46800 both give offset 7200 and so share one x.
            if (start(i) <= t && t <= end(i)) {
                nOffset = nSum + t - start(i);
                bFound = TRUE;
            }
            nSum += d[k].nLength;
        }
        if (!bFound) {
            CStockKey* pKey = GetStockKey();
            const int nFirstTick = pKey != NULL && GetTickCurrentIndex(pKey, m_nTickSeries) > 0
                ? GetTickField(pKey, m_nTickSeries, 0, MU_FIELD_TIME)
                : MU_NOVALUE;
            nSum = 0;
            for (int k = 0; k < n && !bFound; ++k) {
                const int j = d[k].nSession;
                // A time in a break goes to the start of the next session: 43200 gives offset 7200
                // in that example. Times before the first tick are excluded, so they are left to
                // the rules below.
                if (nFirstTick != MU_NOVALUE && nFirstTick > 0 && t >= nFirstTick && t < start(j)) {
                    nOffset = nSum;
                    bFound = TRUE;
                }
                nSum += d[k].nLength;
            }
        }
        if (!bFound) {
            // What is left depends on the table order. Ascending sessions clamp to the ends or to
            // the first break; the other branches handle tables whose first session doesn't start
            // before the second, such as one that crosses midnight.
            if (start(0) < start(1)) {
                if (t < start(0))
                    nOffset = 0;
                else if (t > end(nSessions - 1))
                    nOffset = nTotal;
                else
                    nOffset = d[0].nLength;
            } else if (end(0) == 86400 && start(1) == 0) {
                if (nSessions == 3 && t > end(2) && t < start(0))
                    nOffset = 0;
                else
                    nOffset = (end(0) - start(0)) + (end(1) - start(1));
            } else if (t > end(0)) {
                nOffset = end(0) - start(0);
            } else {
                nOffset = (end(0) - start(0)) + (end(1) - start(1));
            }
        }
    }
    // The last usable pixel is right - 1. With 480 pixels and 14400 traded seconds, 48600 has
    // offset 9000 and lands at left + 300.
    const long long w = right - 1 - left;
    const long long x = left + w * nOffset / nTotal;
    return static_cast<int>(std::min<long long>(x, right - 1));
}

UINT CTickChartWnd::XToTime(double x, int left, int, int right, int)
{
    CDuration d[4];
    long long nTotal = 0;
    const int n = Durations(m_arrTradeStart, m_arrTradeEnd, d, &nTotal);
    if (n == 0)
        return 0;
    if (x <= left)
        return m_arrTradeStart[d[0].nSession];
    if (x >= right - 1)
        return m_arrTradeEnd[d[n - 1].nSession];
    const double w = right - 1 - left;
    const long long nOffset = static_cast<long long>(std::floor((x - left) * static_cast<double>(nTotal) / w));
    // An offset exactly on a join belongs to the earlier session: 240 pixels in gives 7200 and so
    // 41400, not 46800. At 300 pixels the loop below returns 48600.
    if (nOffset <= d[0].nLength)
        return static_cast<UINT>(m_arrTradeStart[d[0].nSession] + nOffset);
    long long nSum = 0;
    for (int k = 0; k < n; ++k) {
        if (nSum + d[k].nLength >= nOffset)
            return static_cast<UINT>(m_arrTradeStart[d[k].nSession] + nOffset - nSum);
        nSum += d[k].nLength;
    }
    return m_arrTradeEnd[d[n - 1].nSession];
}

// Times in a break or before the first session give -1, while those after the last session's end
// count as part of it. When two sessions touch, the shared second belongs to the earlier one.
int CTickChartWnd::GetSessionIndex(int nTime)
{
    const int nCount = GetSessionCount();
    const UINT t = static_cast<UINT>(nTime);
    for (int i = 0; i < nCount; ++i)
        if (m_arrTradeStart[i] <= t && t <= m_arrTradeEnd[i])
            return i;
    // The sign test is needed because a negative time turns into a huge UINT and would pass as
    // later than the close.
    if (nCount > 0 && nTime >= 0 && t > m_arrTradeEnd[nCount - 1])
        return nCount - 1;
    return -1;
}
