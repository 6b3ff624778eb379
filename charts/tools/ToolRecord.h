// One drawing tool placed on a chart, as its pane keeps it: its kind, the
// sub-chart and frequency it was drawn in, its anchors on the chart's bars,
// its pen and, for a comment, its text.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <vector>

// A point of a tool fixed to a bar of the data, not to a pixel.
struct CToolAnchor {
    int nDate = 0;
    int nTime = 0;
    double dValue = 0;
    // The bar's absolute index when the anchor was last set.
    int nBarIndex = 0;

    bool operator==(const CToolAnchor& other) const = default;
};

struct CToolLineStyle {
    int nPenStyle = 0;
    int nWidth = 1;
    // -1: not chosen yet, the tool kind's default.
    int crFill = -1;
    int crLine = -1;

    bool operator==(const CToolLineStyle& other) const = default;
};

// A comment's text.
struct CToolTextStyle {
    // 1 bold, 2 italic, 4 underline.
    int nStyle = -1;
    // 0 left, 1 centre, 2 right; -1 left.
    int nAlign = -1;
    int crText = 255;
    CString strText;
    int nSize = 12;

    bool operator==(const CToolTextStyle& other) const = default;
};

struct CToolRecord {
    static constexpr int ANCHOR_COUNT = 3;

    int nToolID = 0;
    // The host's name of the sub-chart, by which it finds it again.
    CString strSubChart;
    int nFrequency = 0;
    // Drawn over every sub-chart in a pass of its own.
    BYTE bWholeChart = 0;
    std::vector<CToolAnchor> anchors = std::vector<CToolAnchor>(ANCHOR_COUNT);
    int nReserved = -1;
    CToolTextStyle text;
    CToolLineStyle style;

    bool operator==(const CToolRecord& other) const = default;
};
