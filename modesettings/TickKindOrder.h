// The order in which the tick sheet lists the tick pane's sub-window kinds:
// 1 to 46, with some kinds moved in front of the kind they belong beside.
#pragma once

#include <vector>

// KINDS reordered by the fixed pairs, in the pairs' order: each pair's kind
// goes right before its anchor; a pair with a kind missing changes nothing.
std::vector<int> OrderTickKinds(std::vector<int> kinds);
// The kinds 1 to 46 in that order.
std::vector<int> AllTickKindsInOrder();
// The kinds layout NLAYOUT can show in its free slot, in that order: no kind
// 1 outside layout 1, no kind 2 in layouts 4 and 5.
std::vector<int> TickKindsOfLayout(int nLayout);
// The kind a layout shows when the one chosen is not among its kinds.
int DefaultTickKindOf(int nLayout);
