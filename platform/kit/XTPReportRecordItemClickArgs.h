// A click on a cell: the cell and the point in the control's client area.
#pragma once

#include "platform/core/Point.h"
#include "platform/kit/XTPReportRecordItemArgs.h"

struct XTP_REPORTRECORDITEM_CLICKARGS : XTP_REPORTRECORDITEM_ARGS {
    CPoint ptClient;
};
