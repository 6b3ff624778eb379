// The option chain pane's records: one per series, filed by expiry month
// and by strike, the group on screen and the row buttons of the middle
// column.
#pragma once

#include "platform/afx.h"

#include <vector>

struct SERIESTERMS {
    // The contract (month) number, as yyyymm.
    int nContract = 0;
    char szCode[3] = {};
    char szStrike[9] = {};
    char szKind[5] = {};
    // 1 call, 0 put.
    int nCall = 0;
};

struct SERIESREC {
    // Position in its list; negative for a placeholder row.
    int nRow = -1;
    char szSymbol[19] = {};
    CString strSpotID;
    // The month's future its market names, read with its terms.
    CString strFutureID;
    SERIESTERMS terms;
    // The arbitrage cells by column position: the value last worked out, and
    // the flash a change starts with the heartbeats it has left.
    static constexpr int kArbColumns = 35;
    double dArbValues[kArbColumns] = {};
    int nArbFlash[kArbColumns] = {};
    int nArbCountdown[kArbColumns] = {};

    BOOL IsPlaceholder() const { return nRow < 0; }
};

struct MONTHREC {
    BYTE bSorted = 0;
    char szLabel[11] = {};
    int nTopRow = -1;
    char szKind[8] = {};
    std::vector<SERIESREC*> calls;
    std::vector<SERIESREC*> puts;
};

struct STRIKEREC {
    BYTE bSorted = 0;
    char szStrike[11] = {};
    int nTopRow = -1;
    std::vector<SERIESREC*> calls;
    std::vector<SERIESREC*> puts;
};

// The group on screen; its lists point to records it does not own.
struct CHAINGROUP {
    CString strTitle;
    int nTopRow = -1;
    std::vector<SERIESREC*> calls;
    std::vector<SERIESREC*> puts;
};

struct HITRECT {
    int nID = -1;
    CRect rect;
    BYTE bCall = 0;

    bool operator==(const HITRECT& other) const { return rect == other.rect; }
};

// Contract number, "/" and code: "202406/F4".
CString FormatSeriesLabel(const SERIESTERMS& terms);
// The label followed by the kind, without the regular month's "W6".
CString FormatMonthLabel(const char* pszLabel, const char* pszKind);
// 0 when b is below a, 1 when equal, 2 when above, as numbers on the scale
// of the one with more decimals ("12.5" and "12.50" are equal).
int CompareStrikeTexts(const char* a, const char* b);
// The named values "V1" to "V4" (and the kind of "V5" and "V6", "W6"
// without them) of a series' attribute text; FALSE when one of the four is
// missing.
BOOL ParseSeriesAttributes(const CString& strText, SERIESTERMS* pTerms);

// Orders of a month's strikes and a strike's months: below 0, 0 or above 0.
// Equal strikes compare equal both ways, so a sort of many keeps within its
// range and a stable one keeps their order.
int CompareStrikeAscending(const SERIESREC* a, const SERIESREC* b);
int CompareStrikeDescending(const SERIESREC* a, const SERIESREC* b);
int CompareSeriesLabels(const SERIESREC* a, const SERIESREC* b);
// Orders of a column sort on the values truncated to integers; a value
// without a number (-2147483648) comes last either way, and two of them
// compare equal.
int CompareSortValueAscending(double a, double b);
int CompareSortValueDescending(double a, double b);
