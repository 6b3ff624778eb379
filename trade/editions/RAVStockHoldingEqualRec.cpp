/*
 * Passes cell 0 as the first blank cell and leaves everything else to the base constructor.
 */
#include "trade/editions/RAVStockHoldingEqualRec.h"

IMPLEMENT_DYNAMIC(CRAVStockHoldingEqualRec, CRAVStockHoldingBuyRec)

CRAVStockHoldingEqualRec::CRAVStockHoldingEqualRec(BOOL bChecked, CRowCmdLinkArray* pLinks, COrder* pOrder)
    : CRAVStockHoldingBuyRec(bChecked, pLinks, pOrder, RAVORDER_COL_CHECK, "")
{
}
