// The texts of an order or fill report, by the order's report type: the
// securities types 0 and 5, the futures and options types 1, 2, 3 and 6,
// and type 4 in its two displays.
#pragma once

#include "base/ActReportContent.h"

class COrder;

class CActReportBuilder {
public:
    // FALSE for a report type above 6; the time is filled in every case.
    static BOOL Build(const COrder& order, CActReportContent& content);
    static CString TimeText(const COrder& order);
};
