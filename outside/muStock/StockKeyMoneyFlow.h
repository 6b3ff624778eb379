// What the quote library keeps of the market's money-flow sectors: its
// information table 26 (group name, group id, subgroup flag, subgroup name,
// subgroup id, member code, member name per row) and the volume shares a
// key answers as fields 159 (today, percent, a decimal text) and 177 (the
// day before, a fraction).
#pragma once

#include "platform/afx.h"

class CStockKey;

const int MU_INFO_MONEYFLOW = 26;
const int MU_FIELD_VOLUMESHARE = 159;
const int MU_FIELD_PREVVOLUMESHARE = 177;

// Appends the rows of the market open now; nothing before it opens.
void MuFillMoneyFlowTable(CPtrArray& rows);

BOOL MuIsVolumeShareField(int nFieldID);
// As CStockKey::GetFieldString: the value (field 159 in hundredths of a
// percent, 177 in millionths), MU_NOVALUE and "--" without one.
int MuVolumeShareFieldString(const CStockKey& key, int nFieldID, CString& strText);
// As CStockKey::GetDoubleFieldString: the percent or the fraction.
double MuVolumeShareDouble(const CStockKey& key, int nFieldID, CString& strText);
