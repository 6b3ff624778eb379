// A cell being drawn: the DC, the cell's place and alignment. In virtual mode
// the row's index says which data the one template record stands for.
#pragma once

#include "platform/kit/XTPReportRecordItemArgs.h"

class CDC;

struct XTP_REPORTRECORDITEM_DRAWARGS : XTP_REPORTRECORDITEM_ARGS {
    CDC* pDC = nullptr;
    int nTextAlign = 0;
};
