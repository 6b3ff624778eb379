// CReportRecordItemLinkNumber: a number cell whose hyperlinks are underlined
// in the grid's hyperlink colour.
#pragma once

#include "trade/viewbase/ReportRecordItemNumber.h"

class CReportRecordItemLinkNumber : public CReportRecordItemNumber {
public:
    CReportRecordItemLinkNumber();

    void OnDrawCaption(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pMetrics) override;
};
