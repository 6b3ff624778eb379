#include "connector/XMLParser_MultiOrder.h"

#include "connector/NewOrderCheck.h"
#include "connector/OrderRowRules.h"
#include "connector/RecordBuilder.h"
#include "connector/TradeResult.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    ORDER_BATCH_REPLY_FIELDS,
    ORDER_REPLY_EXTRAS,
    { "PromoteBroker", 1, -1, 26 },
    { "CID", 1, -1, 27 },
    { "", 0, -1, -1 },
};

const NewOrderCells kNewOrderCells = { 2, 5, -1, 6, 7, 8 };

} // namespace

CXMLParser_MultiOrder::CXMLParser_MultiOrder()
    : CXMLParser_OrderPost("eMultiOrder", kFieldMap, ORDER_POST_BATCH)
{
}

CString CXMLParser_MultiOrder::RefuseRow(const CStringArray& row) const
{
    return CNewOrderCheck::Refusal(*this, row, kNewOrderCells);
}

void CXMLParser_MultiOrder::ConvertRow(CStringArray& row, const TSAccountList* pAccounts, CTradeResult* pResult)
{
    CacheOrder(row, pAccounts, pResult);
    if (row.GetSize() > 4)
        row[4] = CodeToSide(row[4]);
}

void CXMLParser_MultiOrder::CacheOrder(const CStringArray& row, const TSAccountList* pAccounts,
    CTradeResult* pResult) const
{
    CMirrorOrderStateRecord* pRecord = COrderRowRules::AppendRecord(pResult);
    if (pRecord == NULL)
        return;
    pRecord->m_strAccount = COrderRowRules::Cell(row, 0);
    pRecord->m_strTT = COrderRowRules::Cell(row, 2);
    pRecord->m_strStockID = COrderRowRules::Cell(row, 5);
    pRecord->m_strSide = COrderRowRules::Cell(row, 4);
    pRecord->m_strOT = COrderRowRules::Cell(row, 3);
    pRecord->m_strPriceType = COrderRowRules::Cell(row, 7);
    pRecord->m_strQoriginal = COrderRowRules::Shares(*this, COrderRowRules::Cell(row, 6), *pRecord);
    if (COrderRowRules::Cell(row, 2) == "5") {
        pRecord->m_strPayType = COrderRowRules::Cell(row, 12);
        pRecord->m_strPromoteBroker = COrderRowRules::Cell(row, 11);
    }
}

BOOL CXMLParser_MultiOrder::OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder)
{
    builder.SetField(0, COrderRowRules::BatchError(builder));
    builder.SetField(3, COrderRowRules::PreOrder(builder));
    WriteStockOutcome(builder, 7);
    UpdateCachedOrder(nRow, builder);
    return TRUE;
}

BOOL CXMLParser_MultiOrder::UpdateCachedOrder(int nRow, CRecordBuilder& builder) const
{
    CMirrorOrderStateRecord* pRecord = COrderRowRules::RecordAt(builder.GetResult(), nRow);
    if (pRecord == NULL)
        return FALSE;
    BOOL bAccepted = COrderRowRules::IsNumber(builder.GetField(0), 0);
    CString reduced;
    CString remain;
    BOOL bModeOne = BatchQuantities(builder, bAccepted, reduced, remain);
    pRecord->ErrCode() = builder.GetField(1);
    pRecord->ErrMsg() = builder.GetField(2);
    if (!bAccepted)
        return TRUE;
    TakeBatchOrder(builder, *pRecord);
    CString created = builder.GetExtra(ORDER_X_CREATETIME);
    COrderRowRules::Split15(created, pRecord->m_strCreateDate, pRecord->m_strCreateTime);
    if (!bModeOne)
        return TRUE;

    pRecord->m_strQmatched = builder.GetExtra(ORDER_X_QMATCHED);
    pRecord->m_strQreduced = reduced;
    pRecord->m_strFlags = YesMask2(builder.GetExtra(ORDER_X_CANCANCEL), builder.GetExtra(ORDER_X_CANMODIFY));
    COrderRowRules::Split15(created, pRecord->m_strCreateDate, pRecord->m_strCreateTime);
    pRecord->m_strState = builder.GetExtra(ORDER_X_STATE);
    pRecord->m_strStateMsg = builder.GetExtra(ORDER_X_STATEMSG);
    pRecord->m_strStateFlag = HighStateFlag(pRecord->m_strState);
    pRecord->m_strSource = builder.GetExtra(ORDER_X_SOURCE);
    pRecord->m_strCode = builder.GetExtra(ORDER_X_CODE);
    pRecord->m_strCodeMsg = builder.GetExtra(ORDER_X_CODEMSG);
    pRecord->m_strQcurrent = builder.GetExtra(ORDER_X_QCURRENT);
    pRecord->m_strQremain = remain;
    pRecord->m_strPayType = builder.GetExtra(ORDER_X_PAYTYPE);
    pRecord->m_strAvgPrice = builder.GetExtra(ORDER_X_AVGPRICE);
    COrderRowRules::Split15(builder.GetExtra(ORDER_X_UPDATETIME), pRecord->m_strUpdateDate, pRecord->m_strUpdateTime);
    pRecord->m_strPriceType = builder.GetExtra(ORDER_X_PRICETYPE);
    pRecord->m_strPrice = builder.GetExtra(ORDER_X_PRICE);
    pRecord->m_strCID = builder.GetExtra(ORDER_X_CID_NEW);
    return TRUE;
}
