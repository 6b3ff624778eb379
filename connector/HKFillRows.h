// What the Hong Kong fill queries share: the fields both read first, the
// amount of a fill, its match time cut to "hhmmss" and the split of the time
// in extra 2.
#pragma once

#include "platform/afx.h"

class CRecordBuilder;

// Extras 0 to 2 follow: "BS", "MatchTime" and the time each query splits.
#define HK_FILL_ROW_FIELDS                                                                                          \
    { "TDate", 1, 0, -1 }, { "TT", 1, 1, -1 }, { "StockID", 1, 2, -1 }, { "OT", 1, 4, -1 }, { "Price", 1, 5, -1 }, \
        { "Qmatched", 1, 6, -1 }

class CHKFillRows {
public:
    // Price (F5) times quantity (F6) into nAmountField, the match time of
    // extra 1 cut into nTimeField.
    static void SetAmountAndTime(CRecordBuilder& builder, int nAmountField, int nTimeField);
    // Writes the date and time only when extra 2 splits.
    static void SplitTime(CRecordBuilder& builder, int nDateField, int nTimeField);
};
