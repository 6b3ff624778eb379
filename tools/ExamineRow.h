// One row of the data side panel: a label, a value text in a colour, and the
// mark of the value's move against the bar before ("U", "D", "N" or empty).
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <vector>

struct CInspectRow {
    CString strLabel;
    CString strValue;
    COLORREF crColor = 0;
    CString strMark;
};

// The bar's rows, then one group per sub-chart.
typedef std::vector<std::vector<CInspectRow>> CInspectRowGroups;
