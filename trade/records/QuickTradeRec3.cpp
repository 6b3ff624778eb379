/*
 * Hands its own look table to the base constructor, which builds the cells; the metrics stay the
 * base's.
 */
#include "trade/records/QuickTradeRec3.h"

IMPLEMENT_DYNAMIC(CQuickTradeRec3, CQuickTradeRec)

namespace {

const QTTEXTLOOK kLooks3[5] = {{60, TRUE, TRUE}, {60, TRUE, TRUE}, {62, FALSE, FALSE}, {61, TRUE, TRUE}, {61, TRUE, TRUE}};

} // namespace

CQuickTradeRec3::CQuickTradeRec3(CQTCellButtonArray* pBuyButtons, CQTCellButtonArray* pSellButtons)
    : CQuickTradeRec(pBuyButtons, pSellButtons, kLooks3)
{
}
