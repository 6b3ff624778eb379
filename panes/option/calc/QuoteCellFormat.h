// One quote field of one symbol turned into a computed cell: its text, its
// number, its extra values and the symbol state it was formed under. The
// option fields a quote key does not keep itself are worked out with the
// market's option formula against the series' underlying price (Black's
// model on the month's future, or on the spot without one).
#pragma once

#include "platform/afx.h"

class CCalcFieldCell;
class CStockKey;
class CStockList;

#define OPTFIELD_INTRINSIC 114
#define OPTFIELD_DELTA 137
#define OPTFIELD_GAMMA 138
#define OPTFIELD_THETA 139
#define OPTFIELD_VEGA 140
#define OPTFIELD_WARRANT 141
#define OPTFIELD_IMPLIED_VOL 142
#define OPTFIELD_THEORY_PRICE 143
#define OPTFIELD_RHO 144
#define OPTFIELD_TIME_VALUE 151
#define OPTFIELD_STRIKE_DISTANCE 213
#define OPTFIELD_LEVERAGE 265
#define OPTFIELD_BREAK_EVEN 266
#define OPTFIELD_PREMIUM 267
#define OPTFIELD_UNDERLYING_PRICE 268
#define OPTFIELD_UNDERLYING_CHANGE 269
#define OPTFIELD_UNDERLYING_PERCENT 270
#define OPTFIELD_DAYS_LEFT 271

// The no-value mark of a double.
constexpr double kNoValueDouble = -2147483648.0;

// Whether OptionFormulaText answers the field.
BOOL IsOptionFormulaField(int nField);
// A key's price in points: its last, else its reference; the no-value double
// without either.
double UnderlyingPrice(const CStockKey* pKey);
// The field's text of an option series against an underlying price in
// points, and the number behind it; "--" and the no-value double without a
// series, an underlying price or a traded price where the field needs one.
double OptionFormulaText(const CStockKey* pSeries, double dUnderlying, int nField, CString& strText);

// Fields that stay blank until the symbol's first quote.
BOOL IsQuoteField(int nFieldID);
// Fields whose change is highlighted.
BOOL IsHighlightField(int nFieldID);
// Fields for which a change of the symbol's state is a change of the cell.
BOOL IsStateField(int nFieldID);
BOOL IsFlagChange(int nFieldID, long nFlagsA, long nFlagsB);

// Fills the cell whole from the key's field; pRelKey, pList and pUserData
// are for the fields that need them.
void FormatField(CStockKey* pKey, CStockKey* pSpotKey, CStockKey* pRelKey, int nFieldID, CCalcFieldCell* pCell,
    CTime stamp, CStockList* pList, void* pUserData);
// The option and warrant fields, and 114 and 151 from the caller's numbers
// and texts; dUnderlying is the series' underlying price in points, or the
// no-value double for the spot key's own. Other fields leave the cell alone.
void FormatOptionField(CStockKey* pKey, CStockKey* pSpotKey, int nFieldID, CCalcFieldCell* pCell, CTime stamp,
    long nNum114, long nNum151, const CString& strText114, const CString& strText151, double dUnderlying);
// Text and number of one option or warrant field.
long GetOptWarrantValue(CStockKey* pKey, CStockKey* pSpotKey, int nFieldID, CString& strText, double dUnderlying);
