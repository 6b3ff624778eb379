// Cells the money rows share: a time shown in a format, blank when unset,
// and an amount printed in a format and then grouped as number cells show
// numbers.
#pragma once

#include "platform/kit.h"

#include <ctime>

namespace RecordCells {

// The time in the format when it is above 0, else an empty text.
CXTPReportRecordItem* DateTimeOrEmpty(time_t tTime, LPCTSTR lpszFormat);
CXTPReportRecordItem* Amount(double dValue, LPCTSTR lpszFormat);

}
