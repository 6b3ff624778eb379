// ActReportRecord: the one record of the activity report's virtual grid.
// Its one item draws the card of whatever row it is asked for, from the
// window's shown cards.
#pragma once

#include "trade/records/StockTradeRec.h"

class ActReportRecordItem : public CXTPReportRecordItem {
public:
    int Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs) override;
};

class ActReportRecord : public CStockTradeRec {
    DECLARE_DYNAMIC(ActReportRecord)
public:
    ActReportRecord();
    // What the grid measures the card column by.
    CString GetColumnText(CWnd* pParent, CXTPReportRow* pRow, int nItem) override;
};
