// The anchor of a drawing tool: a bar position with a value and the bar's
// date, time and prices.
#pragma once

struct CToolPoint {
    // A bar offset from the look-back, or an absolute bar index where the
    // caller says so.
    int nPos = 0;
    double dValue = 0.0;
    int nDate = 0;
    int nTime = 0;
    int nOpen = 0;
    int nHigh = 0;
    int nLow = 0;
    int nClose = 0;

    bool operator==(const CToolPoint& other) const = default;
};

// The record a tool drag works on: the chart object clears its first field
// and moves its bar position and value.
struct CToolDragPoint {
    int nFlag = 0;
    int nPos = 0;
    double dValue = 0.0;

    bool operator==(const CToolDragPoint& other) const = default;
};

// What an anchor move ran into. nState: 1 held at the last bar, 0 held at
// bar 0, 2 moved. nNextChart: the chart a move off the top or bottom goes on in.
struct CAnchorMoveFlags {
    int bAtLast = 0;
    int nState = 2;
    int nNextChart = 0;
    int bHitBottom = 0;
    int bHitTop = 0;
};
