/*
 * Decodes packed trade times into seconds of the day and maps times onto a chart's width. Load or
 * Set fills the period arrays and zeroes the unused slots; GetLength and GetOffset then read them,
 * while the static helpers work on packed values or plain numbers without any stored state.
 */
#include "panes/tick/TradePeriods.h"

#include "outside/muStock/StockAttr.h"

#include <algorithm>

void CTradePeriods::Load(const CStockAttr* pKey, int nPadMinutes)
{
    m_nCount = 0;
    std::fill(m_nStart, m_nStart + TRADE_PERIODS_MAX, 0);
    std::fill(m_nEnd, m_nEnd + TRADE_PERIODS_MAX, 0);
    if (pKey == NULL)
        return;
    for (int i = 0; i < TRADE_PERIODS_MAX; ++i) {
        const int nPacked = pKey->GetTradeTime(i);
        if (!IsTradeTime(nPacked))
            break;
        // 9301130 splits into 930 and 1130. As the first period with a pad of 5, it starts at
        // 34200 and ends at 41700; once a second period is found, the pad comes off below and the
        // end is 41400.
        const int nOpen = nPacked / 10000;
        const int nClose = nPacked % 10000;
        m_nStart[i] = i == 0 ? (nOpen / 100 * 60 + nOpen % 100) * 60 : nOpen / 100 * 3600;
        m_nEnd[i] = (nClose / 100 * 60 + nClose % 100 + nPadMinutes) * 60;
        m_nCount = i + 1;
    }
    if (m_nCount > 1)
        m_nEnd[0] -= nPadMinutes * 60;
}

BOOL CTradePeriods::IsTradeTime(int nPacked)
{
    // The quote library marks a missing session with -1 or its no-value mark.
    return nPacked >= 0;
}

void CTradePeriods::Set(int nCount, const int* pStarts, const int* pEnds)
{
    m_nCount = std::clamp(nCount, 0, TRADE_PERIODS_MAX);
    for (int i = 0; i < TRADE_PERIODS_MAX; ++i) {
        m_nStart[i] = i < m_nCount ? pStarts[i] : 0;
        m_nEnd[i] = i < m_nCount ? pEnds[i] : 0;
    }
}

int CTradePeriods::GetLength() const
{
    int nLength = 0;
    for (int i = 0; i < m_nCount; ++i)
        nLength += m_nEnd[i] - m_nStart[i];
    return nLength;
}

int CTradePeriods::GetOffset(int t) const
{
    const int s0 = m_nStart[0];
    const int e0 = m_nEnd[0];
    if (m_nCount <= 1 || (t >= s0 && t <= e0))
        return t - s0;
    const int s1 = m_nStart[1];
    const int e1 = m_nEnd[1];
    if (m_nCount == 2 || (t >= s1 && t <= e1))
        return (e0 - s0) + (t - s1);
    return (e0 - s0) + (e1 - s1) + (t - m_nStart[2]);
}

int CTradePeriods::OpenSeconds(int nPacked)
{
    return nPacked / 1000000 * 3600 + nPacked / 10000 % 100 * 60;
}

int CTradePeriods::CloseSeconds(int nPacked)
{
    return nPacked % 10000 / 100 * 3600 + nPacked % 100 * 60;
}

int CTradePeriods::TimeToX(int t, int s, int e, const CRect& rc)
{
    // An empty span would divide by zero. Otherwise, halfway through a 200 wide rectangle at left
    // 0 gives 101, and the clamp keeps late times at right - 1.
    if (e == s)
        return rc.left + 1;
    const int x = static_cast<int>(static_cast<double>(t - s) * rc.Width() / (e - s)) + rc.left + 1;
    return std::clamp(x, static_cast<int>(rc.left), std::max(static_cast<int>(rc.right) - 1, static_cast<int>(rc.left)));
}
