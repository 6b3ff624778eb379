// A label a time axis draws: its text, the x of its tick mark and its edges.
#pragma once

#include "platform/mfc.h"

struct PlacedTimeLabel {
    CString strText;
    int x = 0;
    int nLeft = 0;
    int nRight = 0;
};
