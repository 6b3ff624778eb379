#include "connector/XMLParser_MultiCancelOrder.h"

#include "connector/OrderRowRules.h"
#include "connector/RecordBuilder.h"
#include "connector/TradeResult.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    ORDER_BATCH_REPLY_FIELDS,
    ORDER_REPLY_EXTRAS,
    { "CID", 1, -1, 26 },
    { "", 0, -1, -1 },
};

} // namespace

CXMLParser_MultiCancelOrder::CXMLParser_MultiCancelOrder()
    : CXMLParser_OrderPost("eMultiCancelOrder", kFieldMap, ORDER_POST_BATCH)
{
}

void CXMLParser_MultiCancelOrder::ConvertRow(CStringArray& row, const TSAccountList* pAccounts, CTradeResult* pResult)
{
    CacheOrder(row, pAccounts, pResult);
    if (row.GetSize() > 7)
        row[7] = CodeToSide(row[7]);
}

void CXMLParser_MultiCancelOrder::CacheOrder(const CStringArray& row, const TSAccountList* pAccounts,
    CTradeResult* pResult) const
{
    CMirrorOrderStateRecord* pRecord = COrderRowRules::AppendRecord(pResult);
    if (pRecord == NULL)
        return;
    pRecord->m_strAccount = COrderRowRules::Cell(row, 0);
    pRecord->m_strTDate = COrderRowRules::Cell(row, 1);
    pRecord->m_strTT = COrderRowRules::Cell(row, 2);
    pRecord->m_strStockID = COrderRowRules::Cell(row, 6);
    pRecord->m_strSide = COrderRowRules::Cell(row, 7);
    pRecord->m_strOT = COrderRowRules::Cell(row, 3);
    pRecord->m_strOrderNo = COrderRowRules::Cell(row, 5);
    pRecord->m_strPreOrder = COrderRowRules::Cell(row, 8);
    pRecord->m_strOID = COrderRowRules::Cell(row, 4);
}

BOOL CXMLParser_MultiCancelOrder::OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder)
{
    builder.SetField(0, COrderRowRules::BatchError(builder));
    builder.SetField(3, COrderRowRules::TypeOrCached(builder, nRow));
    WriteStockOutcome(builder, 7);
    UpdateCachedOrder(nRow, builder);
    return TRUE;
}

BOOL CXMLParser_MultiCancelOrder::UpdateCachedOrder(int nRow, CRecordBuilder& builder) const
{
    CMirrorOrderStateRecord* pRecord = COrderRowRules::RecordAt(builder.GetResult(), nRow);
    if (pRecord == NULL)
        return FALSE;
    pRecord->ErrCode() = builder.GetField(1);
    pRecord->ErrMsg() = builder.GetField(2);
    if (!COrderRowRules::IsNumber(builder.GetField(0), 0))
        return TRUE;
    pRecord->m_strMode = builder.GetExtra(ORDER_X_MODE);
    pRecord->m_strPreOrder = builder.GetField(3);
    COrderRowRules::Split15(builder.GetExtra(ORDER_X_UPDATETIME), pRecord->m_strUpdateDate, pRecord->m_strUpdateTime);
    if (!COrderRowRules::IsNumber(pRecord->m_strMode, 1))
        return TRUE;
    pRecord->m_strQcurrent = builder.GetExtra(ORDER_X_QCURRENT);
    COrderRowRules::Split15(builder.GetExtra(ORDER_X_CREATETIME), pRecord->m_strCreateDate, pRecord->m_strCreateTime);
    pRecord->m_strCode = builder.GetExtra(ORDER_X_CODE);
    pRecord->m_strCodeMsg = builder.GetExtra(ORDER_X_CODEMSG);
    return TRUE;
}
