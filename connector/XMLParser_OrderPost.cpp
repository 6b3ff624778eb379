#include "connector/XMLParser_OrderPost.h"

#include "connector/FutOrderRowRules.h"
#include "connector/OrderRowRules.h"
#include "connector/RecordBuilder.h"

BOOL CXMLParser_OrderPost::ParseData(pugi::xml_node result, CTradeResult* pResult)
{
    return COrderRowRules::ParseOrderReply(result, pResult, m_pMap, this);
}

void CXMLParser_OrderPost::WriteStockOutcome(CRecordBuilder& builder, int nFirst)
{
    builder.SetField(nFirst, COrderRowRules::ModeOrZero(builder));
    builder.SetField(nFirst + 1, COrderRowRules::SuccessFlag(builder));
    builder.SetField(nFirst + 2, builder.GetExtra(ORDER_X_CODE));
    builder.SetField(nFirst + 3, builder.GetExtra(ORDER_X_CODEMSG));
}

void CXMLParser_OrderPost::WriteFutureOutcome(CRecordBuilder& builder, int nFirst)
{
    builder.SetField(nFirst, CFutOrderRowRules::Mode(builder));
    builder.SetField(nFirst + 1, CFutOrderRowRules::SuccessFlag(builder));
    builder.SetField(nFirst + 2, builder.GetExtra(FUT_X_CODE));
    builder.SetField(nFirst + 3, builder.GetExtra(FUT_X_CODEMSG));
}

void CXMLParser_OrderPost::TakeStockChange(const CRecordBuilder& builder, CMirrorOrderStateRecord& record)
{
    record.m_strMode = builder.GetExtra(ORDER_X_MODE);
    COrderRowRules::Split18(builder.GetExtra(ORDER_X_UPDATETIME), record.m_strUpdateDate, record.m_strUpdateTime,
        record.m_strUpdateTimeMs);
    if (!COrderRowRules::IsNumber(record.m_strMode, 1))
        return;
    record.m_strQcurrent = builder.GetExtra(ORDER_X_QCURRENT);
    COrderRowRules::Split18(builder.GetExtra(ORDER_X_CREATETIME), record.m_strCreateDate, record.m_strCreateTime,
        record.m_strCreateTimeMs);
    record.m_strCode = builder.GetExtra(ORDER_X_CODE);
    record.m_strCodeMsg = builder.GetExtra(ORDER_X_CODEMSG);
}

BOOL CXMLParser_OrderPost::BatchQuantities(const CRecordBuilder& builder, BOOL bAccepted, CString& reduced,
    CString& remain)
{
    if (!bAccepted || !COrderRowRules::IsNumber(builder.GetExtra(ORDER_X_MODE), 1))
        return FALSE;
    reduced = Difference(builder.GetExtra(ORDER_X_QORIGINAL), builder.GetExtra(ORDER_X_QNEXT));
    remain = Difference(builder.GetExtra(ORDER_X_QCURRENT), builder.GetExtra(ORDER_X_QMATCHED));
    return TRUE;
}

void CXMLParser_OrderPost::TakeBatchOrder(const CRecordBuilder& builder, CMirrorOrderStateRecord& record)
{
    record.m_strMode = builder.GetExtra(ORDER_X_MODE);
    record.m_strPreOrder = builder.GetField(3);
    record.m_strOrderNo = builder.GetField(4);
    record.m_strTDate = builder.GetField(5);
    record.m_strOID = builder.GetField(6);
}
