// CReportRecordItemLinkNumber: a number cell whose hyperlinks are underlined
// in the grid's hyperlink colour.
#pragma once

#include "trade/viewbase/ReportRecordItemNumber.h"

class CReportRecordItemLinkNumber : public CReportRecordItemNumber {
public:
    CReportRecordItemLinkNumber();

    // A quantity the user clicks: one link over its caption as formatted,
    // then blank when zero, so a 0 shows nothing to click.
    static CReportRecordItemLinkNumber* MakeLinked(double dValue);
    // The drawn cell's links take the row's text colour.
    static void TakeTextColor(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pMetrics);

    void OnDrawCaption(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pMetrics) override;
};
