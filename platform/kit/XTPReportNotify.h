// The WM_NOTIFY records of the report control: a cell notification (the row,
// item and column, the hyperlink index, the point), and the metrics question
// (-61) that lets the parent colour a cell before it is drawn.
#pragma once

#include "platform/controls/NotifyHeader.h"
#include "platform/core/Point.h"

class CXTPReportRow;
class CXTPReportRecordItem;
class CXTPReportColumn;
struct XTP_REPORTRECORDITEM_DRAWARGS;
struct XTP_REPORTRECORDITEM_METRICS;

struct XTP_NM_REPORTRECORDITEM {
    NMHDR hdr;
    CXTPReportRow* pRow;
    CXTPReportRecordItem* pItem;
    CXTPReportColumn* pColumn;
    int nHyperlink;
    POINT pt;
};

struct XTP_NM_REPORTITEMMETRICS {
    NMHDR hdr;
    XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs;
    XTP_REPORTRECORDITEM_METRICS* pItemMetrics;
};
