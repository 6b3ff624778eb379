// One quote field of one symbol turned into a computed cell: its text, its
// number, its extra values and the symbol state it was formed under. The
// option fields a quote key does not keep itself are worked out with the
// market's option formula against the series' underlying price (Black's
// model on the month's future, or on the spot without one).
#pragma once

#include "outside/muStock/muStockConstants.h"
#include "platform/afx.h"

class CCalcFieldCell;
class CStockKey;
class CStockList;

// The no-value mark of a double.
constexpr double kNoValueDouble = MU_NOVALUE_DOUBLE;

// Whether CStockKey::GetOptFieldString answers the field.
BOOL IsOptionFormulaField(int nField);
// A key's price in points: its last, else its reference; the no-value double
// without either.
double UnderlyingPrice(const CStockKey* pKey);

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
