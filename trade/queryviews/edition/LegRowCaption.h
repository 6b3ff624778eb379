// The caption of a cell of a virtual-mode row of a futures and options list
// whose rows show one leg of a fill each: the view reads the row's fill and
// leg into the row's scratch order, the side cell takes the leg's side
// colour, and the view formats the cell; empty when the row shows nothing.
#pragma once

#include "outside/muTrade/Order.h"
#include "trade/records/StockTradeRec.h"

template <class TView>
CString LegRowCaption(CStockTradeRec& row, CViewTitleReport* pView, CXTPReportRow* pRow, int nItem, int nSideItem)
{
    auto* pList = dynamic_cast<TView*>(pView);
    COrder* pOrder = row.GetOrder();
    CXTPReportRecordItem* pItem = row.GetItem(nItem);
    if (pItem != NULL)
        pItem->SetTextColor(XTP_REPORT_COLOR_DEFAULT);
    int nLeg = 0;
    if (pList == NULL || pRow == NULL || pOrder == NULL || !pList->GetRowOrder(pRow->GetIndex(), *pOrder, nLeg))
        return CString();
    if (nItem == nSideItem)
        CStockTradeRec::SetSideTextColorByTSID(pItem, pOrder->GetTSID(), nLeg == 0 ? pOrder->GetSide() : pOrder->m_cSide2);
    const int nNumber = pList->GetRowNumber(pRow->GetIndex());
    return pList->FormatCell(*pOrder, nItem, nNumber >= 0 ? nNumber : pRow->GetIndex(), nLeg);
}
