// CRAVQueryQuotaRec: the template row of the 資券配額 list, which runs in
// virtual mode: each drawn cell shows the text its view gives for the
// row's record. CRAVWarnStockRec is the 警示/全額股 list's, over the same
// view steps with cells of its own.
#pragma once

#include "trade/records/StockTradeRec.h"

class CRAVQueryQuotaRec : public CStockTradeRec {
    DECLARE_DYNAMIC(CRAVQueryQuotaRec)
public:
    CRAVQueryQuotaRec();

    void GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics) override;
    CString GetCellCaption(CViewTitleReport* pView, CXTPReportRow* pRow, int nItem) override;

protected:
    struct NoCells { };
    explicit CRAVQueryQuotaRec(NoCells) { }
};

class CRAVWarnStockRec : public CRAVQueryQuotaRec {
    DECLARE_DYNAMIC(CRAVWarnStockRec)
public:
    CRAVWarnStockRec();
};
