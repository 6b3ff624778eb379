#include "connector/XMLParser_efMultiCancelOrder.h"

#include "connector/FutOrderRowRules.h"
#include "connector/OrderRowRules.h"
#include "connector/RecordBuilder.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    ORDER_BATCH_REPLY_FIELDS,
    { "Type", 1, -1, FUT_X_TYPE },
    FUT_ORDER_REPLY_EXTRAS,
    { "ODID", 1, -1, FUT_X_CID },
    { "", 0, -1, -1 },
};

} // namespace

CXMLParser_efMultiCancelOrder::CXMLParser_efMultiCancelOrder()
    : CXMLParser_OrderPost("efMultiCancelOrder", kFieldMap, ORDER_POST_BATCH)
{
}

void CXMLParser_efMultiCancelOrder::ConvertRow(CStringArray& row, const TSAccountList*, CTradeResult* pResult)
{
    CFutOrderRecord* pRecord = COrderRowRules::AppendRecord<CFutOrderRecord>(pResult);
    if (pRecord == NULL)
        return;
    pRecord->m_strAccount = COrderRowRules::Cell(row, 0);
    pRecord->m_strTDate = COrderRowRules::Cell(row, 1);
    pRecord->m_strOID = COrderRowRules::Cell(row, 2);
    pRecord->m_strOrderNo = COrderRowRules::Cell(row, 3);
    pRecord->m_strProductType = COrderRowRules::Cell(row, 6);
}

BOOL CXMLParser_efMultiCancelOrder::OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder)
{
    if (COrderRowRules::HasRowError(builder))
        builder.SetField(0, "8200");
    else
        builder.SetField(3, CFutOrderRowRules::OrderType(builder));
    builder.SetField(7, CFutOrderRowRules::Mode(builder));
    CompleteOrder(nRow, builder);
    return TRUE;
}

BOOL CXMLParser_efMultiCancelOrder::CompleteOrder(int nRow, CRecordBuilder& builder) const
{
    CFutOrderRecord* pRecord = COrderRowRules::RecordAt<CFutOrderRecord>(builder.GetResult(), nRow);
    if (pRecord == NULL)
        return FALSE;
    pRecord->ErrCode() = builder.GetField(1);
    pRecord->ErrMsg() = builder.GetField(2);
    if (!COrderRowRules::IsNumber(builder.GetField(0), 0))
        return TRUE;
    pRecord->m_strMode = builder.GetExtra(FUT_X_MODE);
    pRecord->m_strOrderType = builder.GetField(3);
    CFutOrderRowRules::SplitUpdateTime(builder, *pRecord);
    if (CFutOrderRowRules::IsModeOne(pRecord->m_strMode))
        CFutOrderRowRules::CompleteChangedOrder(builder, *pRecord);
    return TRUE;
}
