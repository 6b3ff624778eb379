/*
 * Sets up the eight placeholder cells of a past fill's row and leaves their text to LegRowCaption,
 * which works with the view, the drawn row and the number of the side column.
 */
#include "trade/queryviews/edition/RAVTFXHisMatchRec.h"

#include "outside/muTrade/Order.h"
#include "platform/kit/XTPReportRecordItemDateTime.h"
#include "trade/queryviews/edition/LegRowCaption.h"
#include "trade/queryviews/edition/ViewRAVTFXHisMatch.h"
#include "trade/viewbase/ReportRecordItemNumber.h"
#include "trade/viewbase/ReportRecordItemProdID.h"

IMPLEMENT_DYNAMIC(CRAVTFXHisMatchRec, CStockTradeRec)

CRAVTFXHisMatchRec::CRAVTFXHisMatchRec(COrder* pOrder)
{
    // The placeholders hold no data; one is added for each TFXHM_ column, because cells are
    // addressed by that number.
    AddItem(new CReportRecordItemNumber(0, -1, CString(), CString(), 0));
    AddItem(new CXTPReportRecordItemText(CString()));
    AddItem(new CXTPReportRecordItemDateTime(COleDateTime()));
    AddItem(new CXTPReportRecordItemNumber(0));
    AddItem(new CReportRecordItemProdID(CString(), CString()));
    AddItem(new CXTPReportRecordItemNumber(0));
    AddItem(new CXTPReportRecordItemNumber(0));
    AddItem(new CXTPReportRecordItemText(CString()));
    SetOrder(pOrder);
}

CRAVTFXHisMatchRec::~CRAVTFXHisMatchRec()
{
    delete GetOrder();
    // The base destructor runs after this, so the pointer is cleared to keep it from seeing a
    // freed order.
    SetOrder(NULL);
}

void CRAVTFXHisMatchRec::GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics)
{
    CalcCaptionMetrics(pDrawArgs, pItemMetrics);
}

CString CRAVTFXHisMatchRec::GetCellCaption(CViewTitleReport* pView, CXTPReportRow* pRow, int nItem)
{
    const CString strText = LegRowCaption<CViewRAVTFXHisMatch>(*this, pView, pRow, nItem, TFXHM_SIDE);
    // An empty quantity becomes a dash when a row is being drawn; without a row it stays empty.
    return nItem == TFXHM_QTY && strText.IsEmpty() && pRow != NULL ? CString("--") : strText;
}
