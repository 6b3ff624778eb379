/*
 * Sets up the eleven placeholder cells of a fill's row; at draw time LegRowCaption gets the text
 * from the view, using the row's own order as scratch space.
 */
#include "trade/queryviews/edition/RAVTFXQueryMatchRec.h"

#include "outside/muTrade/Order.h"
#include "platform/kit/XTPReportRecordItemDateTime.h"
#include "trade/queryviews/edition/LegRowCaption.h"
#include "trade/queryviews/edition/ViewRAVTFXMatchOrder.h"
#include "trade/viewbase/ReportRecordItemNumber.h"
#include "trade/viewbase/ReportRecordItemProdID.h"

IMPLEMENT_DYNAMIC(CRAVTFXQueryMatchRec, CStockTradeRec)

CRAVTFXQueryMatchRec::CRAVTFXQueryMatchRec(COrder* pOrder)
{
    // The order of the items is that of the TFXQM_ enum, since a cell is found by its column
    // number.
    AddItem(new CReportRecordItemNumber(0, -1, CString(), CString(), 0));
    AddItem(new CXTPReportRecordItemText(CString()));
    AddItem(new CXTPReportRecordItemDateTime(COleDateTime()));
    AddItem(new CXTPReportRecordItemText(CString()));
    AddItem(new CXTPReportRecordItemNumber(0));
    AddItem(new CReportRecordItemProdID(CString(), CString()));
    // Quantity, price, kind and current price, items 6 to 9.
    for (int i = 0; i < 4; ++i)
        AddItem(new CXTPReportRecordItemNumber(0));
    AddItem(new CXTPReportRecordItemText(CString()));
    SetOrder(pOrder);
}

CRAVTFXQueryMatchRec::~CRAVTFXQueryMatchRec()
{
    delete GetOrder();
    // Cleared because the base destructor still runs and must not find the freed order.
    SetOrder(NULL);
}

void CRAVTFXQueryMatchRec::GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics)
{
    CalcCaptionMetrics(pDrawArgs, pItemMetrics);
}

CString CRAVTFXQueryMatchRec::GetCellCaption(CViewTitleReport* pView, CXTPReportRow* pRow, int nItem)
{
    return LegRowCaption<CViewRAVTFXMatchOrder>(*this, pView, pRow, nItem, TFXQM_SIDE);
}
