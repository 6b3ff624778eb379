#include "connector/XMLParser_efMultiOrder.h"

#include "connector/FutOrderRowRules.h"
#include "connector/NewOrderCheck.h"
#include "connector/OrderRowRules.h"
#include "connector/RecordBuilder.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    ORDER_BATCH_REPLY_FIELDS,
    { "Type", 1, -1, FUT_X_TYPE },
    FUT_ORDER_REPLY_EXTRAS,
    { "CID", 1, -1, FUT_X_CID },
    { "", 0, -1, -1 },
};

// A batch row opens with the account and a cell of its own; the order's
// cells follow one place further right than a single order's.
const int kAccountCell = 0;
const int kFirstCell = 2;

const NewOrderCells kNewOrderCells = { -1, 3, 10, 7, 5, 6 };

} // namespace

CXMLParser_efMultiOrder::CXMLParser_efMultiOrder()
    : CXMLParser_OrderPost("efMultiOrder", kFieldMap, ORDER_POST_BATCH)
{
}

CString CXMLParser_efMultiOrder::RefuseRow(const CStringArray& row) const
{
    return CNewOrderCheck::Refusal(*this, row, kNewOrderCells);
}

void CXMLParser_efMultiOrder::ConvertRow(CStringArray& row, const TSAccountList*, CTradeResult* pResult)
{
    CFutOrderRecord* pRecord = COrderRowRules::AppendRecord<CFutOrderRecord>(pResult);
    if (pRecord != NULL) {
        pRecord->m_strAccount = COrderRowRules::Cell(row, kAccountCell);
        CFutOrderRowRules::RecordNewOrder(row, kFirstCell, *pRecord);
    }
    CFutOrderRowRules::ConvertNewOrder(row, kFirstCell);
}

BOOL CXMLParser_efMultiOrder::OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder)
{
    if (COrderRowRules::HasRowError(builder))
        builder.SetField(0, "8200");
    else
        builder.SetField(3, CFutOrderRowRules::OrderType(builder));
    WriteFutureOutcome(builder, 7);
    CompleteOrder(nRow, builder);
    return TRUE;
}

BOOL CXMLParser_efMultiOrder::CompleteOrder(int nRow, CRecordBuilder& builder) const
{
    CFutOrderRecord* pRecord = COrderRowRules::RecordAt<CFutOrderRecord>(builder.GetResult(), nRow);
    if (pRecord == NULL)
        return FALSE;
    CFutOrderRowRules::CompleteBatchOrder(builder, FALSE, *pRecord);
    return TRUE;
}
