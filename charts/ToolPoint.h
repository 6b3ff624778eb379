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
