// Which cell an action is about: the control, its row, column and item, and
// the item's rectangle. Rows and items may be gone once the parent has been
// notified, so the kit holds these only for the length of one call.
#pragma once

#include "platform/core/Rect.h"

class CXTPReportControl;
class CXTPReportRow;
class CXTPReportColumn;
class CXTPReportRecordItem;

struct XTP_REPORTRECORDITEM_ARGS {
    XTP_REPORTRECORDITEM_ARGS() = default;
    XTP_REPORTRECORDITEM_ARGS(CXTPReportControl* pControl, CXTPReportRow* pRow, CXTPReportColumn* pColumn);

    CXTPReportControl* pControl = nullptr;
    CXTPReportRow* pRow = nullptr;
    CXTPReportColumn* pColumn = nullptr;
    CXTPReportRecordItem* pItem = nullptr;
    CRect rcItem;
};
