/*
 * Builds the kind order by moving single kinds in front of their anchors, then filters it per
 * layout; for layouts 1 to 5 DefaultTickKindOf names a kind that this filter leaves in.
 */
#include "modesettings/TickKindOrder.h"

#include <algorithm>
#include <utility>

namespace {

// The sequence matters: 23, 24 and 25 each go right before 17, then 32 before 23, 33 before 32 and
// so on, which gives 35, 34, 33, 32, 23, 24, 25, 17.
const std::pair<int, int> kPairs[] = {{20, 14}, {21, 5}, {22, 8}, {23, 17}, {24, 17}, {25, 17}, {30, 6}, {31, 7},
    {32, 23}, {33, 32}, {34, 33}, {35, 34}};
const int kKindCount = 46;

} // namespace

std::vector<int> OrderTickKinds(std::vector<int> kinds)
{
    for (const auto& [nKind, nAnchor] : kPairs) {
        auto itKind = std::find(kinds.begin(), kinds.end(), nKind);
        if (itKind == kinds.end() || std::find(kinds.begin(), kinds.end(), nAnchor) == kinds.end())
            continue;
        kinds.erase(itKind);
        // The erase may have made iterators stale, so the anchor is looked up again.
        kinds.insert(std::find(kinds.begin(), kinds.end(), nAnchor), nKind);
    }
    return kinds;
}

std::vector<int> AllTickKindsInOrder()
{
    std::vector<int> kinds;
    for (int nKind = 1; nKind <= kKindCount; ++nKind)
        kinds.push_back(nKind);
    return OrderTickKinds(kinds);
}

std::vector<int> TickKindsOfLayout(int nLayout)
{
    std::vector<int> kinds = AllTickKindsInOrder();
    std::erase_if(kinds, [nLayout](int nKind) {
        return (nKind == 1 && nLayout != 1) || (nKind == 2 && (nLayout == 4 || nLayout == 5));
    });
    return kinds;
}

int DefaultTickKindOf(int nLayout)
{
    // 0 makes FillTickKindCombo select nothing.
    return nLayout == 1 ? 1 : nLayout == 2 || nLayout == 3 ? 2 : nLayout == 4 || nLayout == 5 ? 3 : 0;
}
