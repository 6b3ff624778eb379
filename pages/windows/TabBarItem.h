// One tab of a tab bar: its text, the text it shows after the last layout,
// and its length along the bar (what the text needs and what it was given).
#pragma once

#include "platform/core/String.h"

struct CTabBarItem {
    CString m_strText;
    CString m_strDisplay;
    int m_nLength = 0;
    int m_nDrawnLength = 0;
};
