/*
 * Turns the volume at one side's best price into single orders that add up to it, and builds rows
 * that tell how they changed. Follow compares the new level with the orders held: a new price
 * draws a fresh queue, a smaller volume removes or cuts orders, a larger one appends some. The
 * held orders are replaced last, so the next call starts from the state the rows lead to.
 */
#include "outside/ZNProxy/ZNOrderQueue.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace {

ZNListRow QueueRow(int nValue)
{
    ZNListRow row = {};
    row.m_nCount = 1;
    row.m_nFields[0] = 48;
    row.m_nValues[0] = nValue;
    return row;
}

// The count is passed apart from the values because they can differ: command 3 sends two values
// for one order, and command 5 sends a count without values.
void AddCommand(std::vector<ZNListRow>& rows, int nType, const std::vector<int>& values, int nCount)
{
    rows.push_back(QueueRow(nType));
    rows.push_back(QueueRow(nCount));
    for (int value : values)
        rows.push_back(QueueRow(value));
}

} // namespace

std::vector<int> CZNOrderQueue::Split(unsigned nSeed, int nVolume)
{
    std::minstd_rand rng(nSeed == 0 ? 1 : nSeed);
    // Big levels get bigger orders, so a queue keeps to a few dozen.
    const int nLargest = std::max(5, nVolume / 25);
    std::vector<int> orders;
    while (nVolume > 0) {
        // A volume of 200 gives a largest order of 8, so orders are 1 to 8 lots, or 10 to 80 when
        // the draw below enlarges one.
        int nOrder = 1 + static_cast<int>(rng() % static_cast<unsigned>(nLargest));
        // Now and then one large order.
        if (rng() % 17 == 0)
            nOrder *= 10;
        // Cutting the last order to what is left makes the sum exact and ends the loop.
        nOrder = std::min(nOrder, nVolume);
        orders.push_back(nOrder);
        nVolume -= nOrder;
    }
    return orders;
}

void CZNOrderQueue::Clear()
{
    m_nPrice = 0;
    m_orders.clear();
    m_rows.clear();
}

BOOL CZNOrderQueue::Follow(int nSymbol, int nPrice, int nVolume)
{
    if (nPrice == ZN_NOVALUE || nPrice <= 0 || nVolume == ZN_NOVALUE || nVolume <= 0) {
        // A side that becomes empty is reported once; the next empty call finds no rows and
        // returns FALSE.
        const BOOL bHad = !m_rows.empty();
        Clear();
        return bHad;
    }
    // The sequence number rises even when the level is unchanged, so a price that comes back draws
    // other orders.
    const unsigned nSeed = static_cast<unsigned>(nSymbol) * 7919u + static_cast<unsigned>(nPrice) * 31u
        + static_cast<unsigned>(++m_nSequence);
    const int nHeld = std::accumulate(m_orders.begin(), m_orders.end(), 0);
    if (nPrice == m_nPrice && nVolume == nHeld)
        return FALSE;
    m_rows.clear();
    m_rows.push_back(QueueRow(nPrice));
    if (nPrice != m_nPrice || m_orders.empty()) {
        m_nPrice = nPrice;
        m_orders = Split(nSeed, nVolume);
        m_rows.push_back(QueueRow(static_cast<int>(m_orders.size())));
        for (int nOrder : m_orders)
            m_rows.push_back(QueueRow(nOrder));
        AddCommand(m_rows, 5, {}, static_cast<int>(m_orders.size()));
        return TRUE;
    }
    // The orders as they stood, then what happened to them.
    m_rows.push_back(QueueRow(static_cast<int>(m_orders.size())));
    for (int nOrder : m_orders)
        m_rows.push_back(QueueRow(nOrder));
    std::vector<int> next = m_orders;
    std::vector<int> removed;
    if (nVolume < nHeld) {
        int nLeft = nHeld - nVolume;
        std::minstd_rand rng(nSeed);
        // Sometimes an order inside the queue is cancelled rather than the head filled.
        const int nOrders = static_cast<int>(m_orders.size());
        if (nOrders > 2 && rng() % 3 == 0) {
            // The index starts at 1, so the head is never the one cancelled.
            const int i = 1 + static_cast<int>(rng() % static_cast<unsigned>(nOrders - 1));
            // An order larger than the missing volume is left alone, and the loss is taken from
            // the head instead.
            if (m_orders[static_cast<size_t>(i)] <= nLeft) {
                removed.push_back(i);
                nLeft -= m_orders[static_cast<size_t>(i)];
                next[static_cast<size_t>(i)] = 0;
            }
        }
        int nHead = 0;
        std::vector<int> heads;
        while (nLeft > 0 && nHead < nOrders) {
            // Orders are at least 1 lot, so 0 is free to mark one as gone.
            if (next[static_cast<size_t>(nHead)] == 0) {
                ++nHead;
                continue;
            }
            if (next[static_cast<size_t>(nHead)] > nLeft)
                break;
            nLeft -= next[static_cast<size_t>(nHead)];
            next[static_cast<size_t>(nHead)] = 0;
            heads.push_back(nHead++);
        }
        // Listed last first, so a reader walking from the end meets the head's 0, 1, 2, ...
        std::vector<int> indexes = removed;
        indexes.insert(indexes.end(), heads.rbegin(), heads.rend());
        std::sort(indexes.begin(), indexes.end(), std::greater<int>());
        if (!indexes.empty())
            AddCommand(m_rows, 4, indexes, static_cast<int>(indexes.size()));
        // With orders 5, 3, 8 and a new volume of 9, 7 lots must go. Without a cancellation the 5
        // is removed (command 4, index 0) and the 3 is cut to 1 (command 3, "1,1"), which leaves 1
        // and 8.
        if (nLeft > 0 && nHead < nOrders) {
            next[static_cast<size_t>(nHead)] -= nLeft;
            AddCommand(m_rows, 3, {nHead, next[static_cast<size_t>(nHead)]}, 1);
        }
        // Erased only now, because the indexes in the rows count positions in the queue before the
        // change.
        next.erase(std::remove(next.begin(), next.end(), 0), next.end());
    } else {
        // An equal volume at the same price returned earlier, so the difference here is at least
        // 1.
        const std::vector<int> joined = Split(nSeed, nVolume - nHeld);
        AddCommand(m_rows, 1, joined, static_cast<int>(joined.size()));
        next.insert(next.end(), joined.begin(), joined.end());
    }
    AddCommand(m_rows, 5, {}, static_cast<int>(next.size()));
    m_orders = next;
    return TRUE;
}
