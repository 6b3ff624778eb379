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
