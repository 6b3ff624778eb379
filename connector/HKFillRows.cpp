/*
 * Derives a fill row's amount, match time and split date and time from values the builder already
 * holds, so both methods must run after the row's fields and extras are read.
 */
#include "connector/HKFillRows.h"

#include "connector/RecordBuilder.h"
#include "connector/XMLParser.h"

void CHKFillRows::SetAmountAndTime(CRecordBuilder& builder, int nAmountField, int nTimeField)
{
    builder.SetField(nAmountField, CXMLParser::Product(builder.GetField(5), builder.GetField(6)));
    // A time with milliseconds loses them here: "093015123" becomes "093015".
    builder.SetField(nTimeField, builder.GetExtra(1).Left(6));
}

void CHKFillRows::SplitTime(CRecordBuilder& builder, int nDateField, int nTimeField)
{
    CString date;
    CString time;
    if (CXMLParser::SplitDateTime(builder.GetExtra(2), date, time)) {
        builder.SetField(nDateField, date);
        builder.SetField(nTimeField, time);
    }
}
