// The back and forward popups of the main tool bar: one item per page of the
// active page's history.
#pragma once

#include "platform/kit.h"

#include <vector>

struct CPageHistoryEntry {
    CString strTitle;
    CString strAddress;
};

// Back: the last entry first, at most 49 items from 6301; forward: the first
// entry first, at most 48 items from 6351. Each shows the page's title, or
// its address without one.
void FillHistoryPopup(CXTPCommandBar* pPopup, const std::vector<CPageHistoryEntry>& history, BOOL bBack);
