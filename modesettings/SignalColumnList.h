// The signal table's optional columns as a check list: columns 0 and 1 lead
// and 7 ends the table, 2 to 6 are listed in their stored order and ticked
// when shown.
#pragma once

#include "platform/core/UIntArray.h"
#include "platform/mfc/CheckListBox.h"

class CSignalModeData;

// The entries of columns 2 to 6 in ORDER, ticked by CHOSEN; the last one
// selected.
void FillSignalColumnList(CCheckListBox& list, const CUIntArray& order, const CUIntArray& chosen);
// The order 0, 1, the listed columns, 7; 0..7 when a column is missing.
// CHOSEN the ticked columns in list order.
void CollectSignalColumns(CCheckListBox& list, CUIntArray& order, CUIntArray& chosen);
