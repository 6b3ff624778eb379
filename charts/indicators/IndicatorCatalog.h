// The indicator catalogue: five groups, each with a display name and an
// ordered list of indicator ids, their K-line pane commands and names.
#pragma once

#include "platform/core/String.h"

#include <utility>

struct IndicatorGroupInfo {
    int nCount;
    CString strName;
};

struct IndicatorCatalogEntry {
    int nID;
    // The command id, then the display name.
    std::pair<int, CString> command;
};

// The group's name and entry count; empty and 0 for an unknown group.
IndicatorGroupInfo GetIndicatorGroupInfo(UINT nGroup);
// Display position: 0 for group 1000, 1 for 2000, 2 for 0, 3 for 100, 4 for 200, else 5.
int GetIndicatorGroupOrder(UINT nGroup);
int GetIndicatorGroupSize(int nPosition);
// Entry nIndex of the group with its name loaded; id 0, command 0 and an
// empty name for an unknown group or an index past the group.
IndicatorCatalogEntry BuildIndicatorGroup(UINT nGroup, UINT nIndex);
// The command under which the K-line pane offers an indicator id; 0 for an
// id without one.
int GetIndicatorCommand(UINT nID);
