#include "trade/editions/RAVQueryQuotaRec.h"

#include "platform/kit/XTPReportRecordItemDateTime.h"
#include "trade/editions/ViewRAVQueryQuota.h"

IMPLEMENT_DYNAMIC(CRAVQueryQuotaRec, CStockTradeRec)
IMPLEMENT_DYNAMIC(CRAVWarnStockRec, CRAVQueryQuotaRec)

CRAVQueryQuotaRec::CRAVQueryQuotaRec()
{
    AddItem(new CXTPReportRecordItemText(CString()));
    for (int i = 0; i < 4; ++i)
        AddItem(new CXTPReportRecordItemNumber(0));
    for (int i = 0; i < 2; ++i)
        AddItem(new CXTPReportRecordItemText(CString()));
}

void CRAVQueryQuotaRec::GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics)
{
    CalcCaptionMetrics(pDrawArgs, pItemMetrics);
}

CString CRAVQueryQuotaRec::GetCellCaption(CViewTitleReport* pView, CXTPReportRow* pRow, int nItem)
{
    auto* pList = dynamic_cast<CViewRAVQueryQuota*>(pView);
    return pList != nullptr && pRow != nullptr ? pList->GetCellText(pRow->GetIndex(), nItem) : CString();
}

CRAVWarnStockRec::CRAVWarnStockRec() : CRAVQueryQuotaRec(NoCells {})
{
    for (int i = 0; i < 2; ++i)
        AddItem(new CXTPReportRecordItemText(CString()));
    for (int i = 0; i < 2; ++i)
        AddItem(new CXTPReportRecordItemDateTime(COleDateTime()));
    for (int i = 0; i < 3; ++i)
        AddItem(new CXTPReportRecordItemNumber(0));
    AddItem(new CXTPReportRecordItemText(CString()));
}
