// One drawing tool placed on a chart: its kind, the symbol and frequency it
// belongs to, its look and its anchor points in chart coordinates.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <vector>

struct CToolRecord {
    int nType = 0;
    int nFrequency = 0;
    CString strSymbol;
    COLORREF crColor = 0;
    int nStyle = 0;
    // x, y pairs.
    std::vector<double> points;

    bool operator==(const CToolRecord& other) const = default;
};
