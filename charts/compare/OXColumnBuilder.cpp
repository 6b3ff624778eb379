/*
 * Grows the caller's vector of columns from prices fed one record at a time. While it is empty,
 * FeedTick and FeedBar gather what the records meet in m_start, until FirstColumn can make a
 * column of it. After that each record is compared with the last column alone, which it extends,
 * leaves in place or ends through Reverse. The date and sequence counters number new columns
 * within a day, and the extremes follow the boxes. On a vector that already has columns,
 * ContinueFromLast must run before the first record to restore these.
 */
#include "charts/compare/OXColumnBuilder.h"

#include <algorithm>

// The vector is held by reference and must outlive the builder. The lower limit on the box keeps
// the divisions by m_nBox from dividing by zero.
COXColumnBuilder::COXColumnBuilder(std::vector<COXColumn>& columns, int nBoxSize, int nReversal)
    : m_columns(columns), m_nBox(std::max(nBoxSize, 1)), m_nReversal(std::max(nReversal, 1))
{
}

int COXColumnBuilder::Normalize(int nPrice, int nDecimals)
{
    // A missing quote value is no price.
    if (nPrice == static_cast<int>(0x80000000))
        return 0;
    // Widened because 300000 without decimals becomes 3000000000, more than an int holds; it is
    // then cut to MAX_PRICE. With two decimals 12345 becomes 1234500.
    long long nValue = nPrice;
    for (int d = nDecimals; d < 4; ++d)
        nValue *= 10;
    for (int d = nDecimals; d > 4; --d)
        nValue /= 10;
    return static_cast<int>(std::clamp<long long>(nValue, -MAX_PRICE, MAX_PRICE));
}

void COXColumnBuilder::ContinueFromLast()
{
    m_start = Start();
    FindExtremes(m_columns, &m_nMaxTop, &m_nMinBottom);
    if (m_columns.empty())
        return;
    m_start.bBegun = true;
    // StartColumn counts on from these: after a column with sequence 2, the next one on the same
    // date gets 3.
    m_nCurDate = m_columns.back().nDate;
    m_nSequence = m_columns.back().nSequence;
}

void COXColumnBuilder::FindExtremes(const std::vector<COXColumn>& columns, int* pTop, int* pBottom)
{
    *pTop = 0;
    *pBottom = 0;
    // The first column seeds both values, as a starting 0 would otherwise win as the minimum of
    // positive prices.
    for (size_t i = 0; i < columns.size(); ++i) {
        *pTop = i == 0 ? columns[i].nHighBox : std::max(*pTop, columns[i].nHighBox);
        *pBottom = i == 0 ? columns[i].nLowBox : std::min(*pBottom, columns[i].nLowBox);
    }
}

void COXColumnBuilder::Begin(int nDate, int nTime)
{
    m_start.bBegun = true;
    m_start.nDate = nDate;
    m_start.nTime = nTime;
    m_start.nCount = 0;
    m_nCurDate = nDate;
    m_nSequence = 0;
}

COXColumn& COXColumnBuilder::StartColumn(int nDate, int nTime, BOOL bRising, int nIndex)
{
    if (nDate == m_nCurDate) {
        ++m_nSequence;
    } else {
        m_nCurDate = nDate;
        m_nSequence = 0;
    }
    COXColumn& column = m_columns.emplace_back();
    column.nRising = bRising ? 1 : 0;
    column.nDate = nDate;
    column.nTime = nTime;
    column.nSequence = m_nSequence;
    column.nFirstRecord = nIndex;
    column.nRecordCount = 1;
    return column;
}

void COXColumnBuilder::Reverse(int nDate, int nTime, BOOL bRising, int nLowBox, int nHighBox, int nFirst, int nHigh,
    int nLow, int nIndex)
{
    COXColumn& next = StartColumn(nDate, nTime, bRising, nIndex);
    next.nLowBox = nLowBox;
    next.nHighBox = nHighBox;
    next.nOpen = next.nLast = nFirst;
    next.nHigh = nHigh;
    next.nLow = nLow;
    Extend(nLowBox, nHighBox);
}

// Does not go through StartColumn, which would find the date set by Begin and number the first
// column 1 instead of 0. Date and time are those of the first record met, not of the one that
// completed the column.
void COXColumnBuilder::FirstColumn(int nLowBox, int nHighBox, BOOL bRising, int nOpen, int nLast, int nIndex)
{
    COXColumn& column = m_columns.emplace_back();
    column.nRising = bRising ? 1 : 0;
    column.nDate = m_start.nDate;
    column.nTime = m_start.nTime;
    column.nLowBox = nLowBox;
    column.nHighBox = nHighBox;
    column.nSequence = m_nSequence;
    column.nOpen = nOpen;
    column.nHigh = m_start.nHigh;
    column.nLow = m_start.nLow;
    column.nLast = nLast;
    column.nFirstRecord = nIndex < 0 ? nIndex : 0;
    column.nRecordCount = m_start.nCount;
    // Assigned, not extended, so that the initial 0 does not remain as the lowest box.
    m_nMaxTop = nHighBox;
    m_nMinBottom = nLowBox;
}

void COXColumnBuilder::Extend(int nLowBox, int nHighBox)
{
    m_nMaxTop = std::max(m_nMaxTop, nHighBox);
    m_nMinBottom = std::min(m_nMinBottom, nLowBox);
}

void COXColumnBuilder::FeedTick(int nDate, int nTime, int nPrice, double dVolume, int nIndex)
{
    m_dMaxVolume = std::max(m_dMaxVolume, dVolume);
    const int f = Floor(nPrice, m_nBox);
    const int c = Ceil(nPrice, m_nBox);
    if (m_columns.empty()) {
        const bool bFirst = !m_start.bBegun;
        if (bFirst) {
            Begin(nDate, nTime);
            m_start.nOpen = m_start.nHigh = m_start.nLow = nPrice;
        }
        m_start.nHigh = std::max(m_start.nHigh, nPrice);
        m_start.nLow = std::min(m_start.nLow, nPrice);
        ++m_start.nCount;
        if (bFirst) {
            // The first tick only sets a reference: with a box of 5000, 1001000 gives 1005000. A
            // later 1012000 starts X from 1005000 to 1010000, and 994000 starts O from 1005000
            // down to 995000.
            m_start.nReference = c;
            return;
        }
        if (c == m_start.nReference)
            return;
        if (c < m_start.nReference)
            FirstColumn(c, m_start.nReference, FALSE, m_start.nOpen, nPrice, nIndex);
        else
            FirstColumn(m_start.nReference, f, TRUE, m_start.nOpen, nPrice, nIndex);
        return;
    }
    COXColumn& column = m_columns.back();
    if (!column.nRising) {
        if (c <= column.nLowBox) {
            column.nLowBox = c;
            Extend(c, c);
        } else if ((f - column.nLowBox) / m_nBox >= m_nReversal) {
            Reverse(nDate, nTime, TRUE, column.nLowBox + m_nBox, f, nPrice, nPrice, nPrice, nIndex);
            return;
        }
    } else {
        if (f >= column.nHighBox) {
            column.nHighBox = f;
            Extend(f, f);
        } else if ((column.nHighBox - c) / m_nBox >= m_nReversal) {
            // Reverse adds to the vector, which may move its elements, so column must not be used
            // afterwards; hence the return.
            Reverse(nDate, nTime, FALSE, c, column.nHighBox - m_nBox, nPrice, nPrice, nPrice, nIndex);
            return;
        }
    }
    column.nLast = nPrice;
    ++column.nRecordCount;
    column.nHigh = std::max(column.nHigh, nPrice);
    column.nLow = std::min(column.nLow, nPrice);
}

void COXColumnBuilder::FeedBar(int nDate, int nTime, int nHigh, int nLow, int nClose, double dVolume, int nIndex)
{
    m_dMaxVolume = std::max(m_dMaxVolume, dVolume);
    const int fH = Floor(nHigh, m_nBox);
    const int cL = Ceil(nLow, m_nBox);
    if (m_columns.empty()) {
        if (!m_start.bBegun) {
            Begin(nDate, nTime);
            m_start.nHigh = m_start.nFirstHigh = nHigh;
            m_start.nLow = m_start.nFirstLow = nLow;
            m_start.nTop = fH;
            m_start.nBottom = cL;
        }
        m_start.nHigh = std::max(m_start.nHigh, nHigh);
        m_start.nLow = std::min(m_start.nLow, nLow);
        m_start.nTop = std::max(m_start.nTop, fH);
        m_start.nBottom = std::min(m_start.nBottom, cL);
        ++m_start.nCount;
        // A bar inside one box gives a negative span, high 1004000 and low 1001000 being -1 box of
        // 5000, and simply waits for more.
        if ((m_start.nTop - m_start.nBottom) / m_nBox < m_nReversal)
            return;
        // The close picks the direction: with boxes from 1000000 to 1015000 the middle is 1007500,
        // so 1006000 starts O, while a close at or above the middle starts X.
        if (nClose < (m_start.nTop + m_start.nBottom) / 2)
            FirstColumn(m_start.nBottom, m_start.nTop, FALSE, m_start.nFirstLow, m_start.nLow, nIndex);
        else
            FirstColumn(m_start.nBottom, m_start.nTop, TRUE, m_start.nFirstHigh, m_start.nHigh, nIndex);
        return;
    }
    COXColumn& column = m_columns.back();
    if (!column.nRising) {
        // Extension is tested first, and an equal box counts as one, so the reversal is only tried
        // when the low stays above the column's lowest box.
        if (cL <= column.nLowBox) {
            column.nLowBox = cL;
            Extend(cL, cL);
        } else if ((fH - column.nLowBox) / m_nBox >= m_nReversal) {
            Reverse(nDate, nTime, TRUE, column.nLowBox + m_nBox, fH, nHigh, nHigh, nLow, nIndex);
            return;
        }
        column.nLast = nLow;
    } else {
        if (fH >= column.nHighBox) {
            column.nHighBox = fH;
            Extend(fH, fH);
        } else if ((column.nHighBox - cL) / m_nBox >= m_nReversal) {
            Reverse(nDate, nTime, FALSE, cL, column.nHighBox - m_nBox, nLow, nHigh, nLow, nIndex);
            return;
        }
        column.nLast = nHigh;
    }
    ++column.nRecordCount;
    column.nHigh = std::max(column.nHigh, nHigh);
    column.nLow = std::min(column.nLow, nLow);
}
