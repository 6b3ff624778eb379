// CRAVStockHoldingSellRec: a sell row of the sell-from-holdings view: the
// holding order row drawn in black, its order kind sorted cash, margin,
// short, its held shares marked as shares where the cell counts them.
#pragma once

#include "trade/editions/RAVStockHoldingBuyRec.h"

class CRAVStockHoldingSellRec : public CRAVStockHoldingBuyRec {
    DECLARE_DYNAMIC(CRAVStockHoldingSellRec)
public:
    // Without a symbol the check and send button cells stay empty.
    CRAVStockHoldingSellRec(BOOL bChecked, CRowCmdLinkArray* pLinks, COrder* pOrder);

    void GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics) override;

    // The order kind column's rank of a condition: 0 cash, 1 for 1, 3, 5,
    // 2 for 2, 4, 6, -1 above.
    static int ConditionSortPriority(int nCondition);
};
