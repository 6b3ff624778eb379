// The texts of the option fields a quote key does not keep itself: values
// against the series' underlying price, worked out with the market's option
// formula (Black's model on the month's future, or on the spot without one).
#pragma once

#include "platform/afx.h"

class CStockKey;

#define OPTFIELD_INTRINSIC 114
#define OPTFIELD_DELTA 137
#define OPTFIELD_IMPLIED_VOL 142
#define OPTFIELD_TIME_VALUE 151

// Whether FormatOptionField answers the field.
BOOL IsOptionFormulaField(int nField);
// The field's text of an option series against the underlying's key;
// "--" without a series, an underlying price or a traded price where the
// field needs one. The number behind the text (the no-value mark without one).
double FormatOptionField(const CStockKey* pSeries, const CStockKey* pUnderlying, int nField, CString& strText);
