/*
 * Builds one detail row, the trade date followed by the shared credit position cells.
 */
#include "trade/queryviews/edition/RAVStockQueryCreditDetailRec.h"

#include "trade/viewbase/MutBaseRecItem.h"

IMPLEMENT_DYNCREATE(CRAVStockQueryCreditDetailRec, CStockTradeRec)

CRAVStockQueryCreditDetailRec::CRAVStockQueryCreditDetailRec(const CREDIT_POSITION* pEntry) : m_pEntry(pEntry)
{
    SetOrder(nullptr);
    if (pEntry == nullptr)
        return;
    // The date is packed as yyyymmdd: 20240315 gives 20240315 / 10000 = 2024, 202403 % 100 = 3 and
    // 20240315 % 100 = 15.
    const int nDate = pEntry->nTradeDate;
    // A date that is no date shows empty.
    auto* pDate = new CMutBaseRecItemDateTime(COleDateTime(nDate / 10000, nDate / 100 % 100, nDate % 100, 0, 0, 0));
    pDate->SetFormatString("%Y/%m/%d");
    // Added first to take index RAVQCD_DATE.
    AddItem(pDate);
    AddCreditPositionCells(*this, *pEntry);
}
