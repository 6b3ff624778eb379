// The order in which the tick sheet lists the tick pane's sub-window kinds:
// 1 to 46, with some kinds moved in front of the kind they belong beside.
#pragma once

#include <vector>

// KINDS reordered by the fixed pairs, in the pairs' order: each pair's kind
// goes right before its anchor; a pair with a kind missing changes nothing.
std::vector<int> OrderTickKinds(std::vector<int> kinds);
// The kinds 1 to 46 in that order.
std::vector<int> AllTickKindsInOrder();
