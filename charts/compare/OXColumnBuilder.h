// The point-and-figure rule that turns prices into O/X columns, one record
// at a time in time order: the close method takes one price a record (ticks),
// the high/low method a bar's high and low. A column turns only when the
// price comes back by the reversal count of boxes; a bar that both extends
// its column and would turn it only extends it.
#pragma once

#include "charts/compare/OXColumn.h"

#include <vector>

class COXColumnBuilder {
public:
    // Box size and reversal below 1 count as 1.
    COXColumnBuilder(std::vector<COXColumn>& columns, int nBoxSize, int nReversal);

    // Goes on after the last of the columns, as if it had just been built;
    // a fresh build without columns.
    void ContinueFromLast();
    // nIndex: the record's index in the history, -1 for a live record.
    void FeedTick(int nDate, int nTime, int nPrice, double dVolume, int nIndex);
    void FeedBar(int nDate, int nTime, int nHigh, int nLow, int nClose, double dVolume, int nIndex);

    int GetMaxTop() const { return m_nMaxTop; }
    int GetMinBottom() const { return m_nMinBottom; }
    double GetMaxVolume() const { return m_dMaxVolume; }
    void SetMaxVolume(double dVolume) { m_dMaxVolume = dVolume; }
    // The highest and lowest boxes of the columns; 0 and 0 without columns.
    static void FindExtremes(const std::vector<COXColumn>& columns, int* pTop, int* pBottom);

    static int Floor(int nValue, int nBox) { return nValue / nBox * nBox; }
    static int Ceil(int nValue, int nBox)
    {
        return static_cast<int>((static_cast<long long>(nValue) + nBox - 1) / nBox * nBox);
    }
    // Prices stay within this, so that box arithmetic never overflows.
    static constexpr int MAX_PRICE = 1000000000;
    // A price of nDecimals decimals in 1/10000 units; 0 for a missing value.
    static int Normalize(int nPrice, int nDecimals);

private:
    // The state before the first column: what the first records met.
    struct Start {
        bool bBegun = false;
        int nDate = 0;
        int nTime = 0;
        int nOpen = 0;
        int nHigh = 0;
        int nLow = 0;
        int nCount = 0;
        int nReference = 0;
        int nFirstHigh = 0;
        int nFirstLow = 0;
        int nTop = 0;
        int nBottom = 0;
    };

    void Begin(int nDate, int nTime);
    COXColumn& StartColumn(int nDate, int nTime, BOOL bRising, int nIndex);
    void FirstColumn(int nLowBox, int nHighBox, BOOL bRising, int nOpen, int nLast, int nIndex);
    // A new column turning from the last; nFirst its open and last.
    void Reverse(int nDate, int nTime, BOOL bRising, int nLowBox, int nHighBox, int nFirst, int nHigh, int nLow,
        int nIndex);
    void Extend(int nLowBox, int nHighBox);

    std::vector<COXColumn>& m_columns;
    int m_nBox;
    int m_nReversal;
    Start m_start;
    int m_nCurDate = 0;
    int m_nSequence = 0;
    int m_nMaxTop = 0;
    int m_nMinBottom = 0;
    double m_dMaxVolume = -1.0;
};
