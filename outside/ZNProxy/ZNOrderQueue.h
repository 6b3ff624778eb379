// The orders waiting at one side's best price of a share, as tick
// arrays 30 (bids) and 31 (asks) deliver them: the price, the orders as they
// stood at the delivery before, then what the market's flow did to them
// since: orders filled or cancelled (4, indexes last first), a head order
// partly filled (3, "index,volume"), orders joining (1, volumes) and the
// count now (5). A new best price starts a queue without changes.
#pragma once

#include "outside/ZNProxy/ZNProxyConstants.h"

#include <vector>

const int ZN_TICKLIST_BIDQUEUE = 30;
const int ZN_TICKLIST_ASKQUEUE = 31;

class CZNOrderQueue {
public:
    // The side's best level now; FALSE when the array stays as it was.
    BOOL Follow(int nSymbol, int nPrice, int nVolume);
    void Clear();
    const std::vector<ZNListRow>& Rows() const { return m_rows; }
    const std::vector<int>& Orders() const { return m_orders; }

private:
    // Orders of 1 to a few lots making up nVolume, drawn from the level.
    static std::vector<int> Split(unsigned nSeed, int nVolume);

    int m_nPrice = 0;
    int m_nSequence = 0;
    std::vector<int> m_orders;
    std::vector<ZNListRow> m_rows;
};
