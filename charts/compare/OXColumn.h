// One column of the O/X chart: boxes of X while the price rises, of O while
// it falls. Prices and boxes are in 1/10000 price units.
#pragma once

struct COXColumn {
    int nRising = 0;
    // Of the column's first record.
    int nDate = 0;
    int nTime = 0;
    int nLowBox = 0;
    int nHighBox = 0;
    // Among the columns that started on the same date, from 0.
    int nSequence = 0;
    int nOpen = 0;
    int nHigh = 0;
    int nLow = 0;
    // A tick column's last price; a bar column's last high (X) or low (O).
    int nLast = 0;
    // Index of the first record in the history; -1 when a live record began it.
    int nFirstRecord = 0;
    int nRecordCount = 0;

    int GetBoxCount(int nBoxSize) const { return nBoxSize > 0 ? (nHighBox - nLowBox) / nBoxSize + 1 : 0; }
};
