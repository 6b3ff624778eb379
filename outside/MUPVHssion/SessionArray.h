// Price-volume rows kept in price order, lowest first: ticks and stored rows
// add their volume to the row of their price, and the array shrinks to a
// row count by merging neighbouring prices.
//
// The merge rule: of all neighbouring pairs, the one with the smallest
// combined volume merges first; on a tie, the pair at the lower price. Each
// merge keeps the total volume and the price order.
#pragma once

#include "outside/MUPVHssion/Session.h"

#include <vector>

class CSessionArray {
public:
    void fnRemoveAll();
    // One tick; 0 for a price below 1 or a negative volume. The plain form
    // serves symbols of type 6, the VerT form every other type: both add the
    // volume to the row of the price.
    int fnReplaceTick(long nPrice, double dVolume, double, double);
    int fnReplaceTickVerT(long nPrice, double dVolume, double, double);
    // One stored row; a row of the same price takes its volume and range.
    int fnAddRange(CSession session);
    int fnAddRangeVerT(CSession session);
    void fnAppendArray(const CSessionArray& other);
    int fnGetSize() const { return static_cast<int>(m_rows.size()); }
    // At most n rows (n below 1 leaves the array as it is).
    void fnShrink(int n);
    // A stable sort by volume, heaviest first, read with bByPrice 0; any
    // change to the rows drops it.
    void fnSortByVolumeEx();
    // Row i in price order (bByPrice nonzero) or in the last volume order;
    // NULL out of range.
    const CSession* fnGetSession(int i, int bByPrice) const;
    long long fnGetMaxVolume() const;

private:
    int AddRow(const CSession& session);

    std::vector<CSession> m_rows;
    std::vector<int> m_byVolume;
};
