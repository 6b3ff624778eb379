#include "connector/XMLParser_ModifyOrder.h"

#include "connector/OrderRowRules.h"
#include "connector/RecordBuilder.h"
#include "connector/TradeResult.h"
#include "outside/MULog/MULog.h"

namespace {

const CMULog s_log(MULOG_CHANNEL_TS);

const FieldMapEntry kFieldMap[] = {
    { "OrderNo", 1, 1, -1 },
    { "TDate", 1, 2, -1 },
    { "OID", 1, 3, -1 },
    ORDER_REPLY_EXTRAS,
    { "CID", 1, -1, 26 },
    { "", 0, -1, -1 },
};

// Cell 0 of a change row: "2" changes the price, anything else the quantity.
const char kPriceChange[] = "2";

} // namespace

CString CXMLParser_ModifyOrder::GetPage() const
{
    return "eModifyOrder.aspx";
}

CString CXMLParser_ModifyOrder::GetApiName() const
{
    return "eModifyOrder";
}

BOOL CXMLParser_ModifyOrder::WantsPassword(int nPwdLevel) const
{
    return nPwdLevel == 0 || nPwdLevel == 1;
}

void CXMLParser_ModifyOrder::ConvertRow(CStringArray& row, const TSAccountList* pAccounts, CTradeResult* pResult)
{
    CacheOrder(row, pAccounts, pResult);
    if (row.GetSize() > 7)
        row[7] = CodeToSide(row[7]);
    if (row.GetSize() >= 16)
        row[15] = CodeToPriceType(row[15]);
}

void CXMLParser_ModifyOrder::CacheOrder(const CStringArray& row, const TSAccountList* pAccounts,
    CTradeResult* pResult) const
{
    CMirrorOrderStateRecord* pRecord = COrderRowRules::AppendRecord(pResult);
    if (pRecord == NULL)
        return;
    pRecord->m_strAccount = COrderRowRules::FirstAccount(pAccounts);
    pRecord->m_strTDate = COrderRowRules::Cell(row, 1);
    pRecord->m_strTT = COrderRowRules::Cell(row, 2);
    pRecord->m_strStockID = COrderRowRules::Cell(row, 6);
    pRecord->m_strSide = COrderRowRules::Cell(row, 7);
    pRecord->m_strOT = COrderRowRules::Cell(row, 3);
    pRecord->m_strQoriginal = COrderRowRules::Shares(*this, COrderRowRules::Cell(row, 8), *pRecord);
    pRecord->m_strOrderNo = COrderRowRules::Cell(row, 5);
    pRecord->m_strPreOrder = COrderRowRules::Cell(row, 11);
    pRecord->m_strQmatched = COrderRowRules::Shares(*this, COrderRowRules::Cell(row, 10), *pRecord);
    pRecord->m_strOID = COrderRowRules::Cell(row, 4);
    pRecord->m_strQcurrent = COrderRowRules::Shares(*this, COrderRowRules::Cell(row, 9), *pRecord);
    if (COrderRowRules::Cell(row, 0) == kPriceChange) {
        if (row.GetSize() < 16) {
            s_log(MULOG_LEVEL_ERROR).Write("CXMLParser_ModifyOrder::CacheOrder Exception");
        } else {
            pRecord->m_strPriceType = row[14];
            pRecord->m_strCond = row[15];
        }
    }
    pRecord->m_strPrice = COrderRowRules::Cell(row, 13);
}

BOOL CXMLParser_ModifyOrder::ParseData(pugi::xml_node result, CTradeResult* pResult)
{
    return COrderRowRules::ParseOrderReply(result, pResult, kFieldMap, this);
}

BOOL CXMLParser_ModifyOrder::OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder)
{
    builder.SetField(0, COrderRowRules::TypeOrCached(builder, nRow));
    builder.SetField(4, COrderRowRules::ModeOrZero(builder));
    builder.SetField(5, COrderRowRules::SuccessFlag(builder));
    builder.SetField(6, builder.GetExtra(ORDER_X_CODE));
    builder.SetField(7, builder.GetExtra(ORDER_X_CODEMSG));
    UpdateCachedOrder(nRow, builder);
    return TRUE;
}

BOOL CXMLParser_ModifyOrder::UpdateCachedOrder(int nRow, CRecordBuilder& builder) const
{
    CMirrorOrderStateRecord* pRecord = COrderRowRules::RecordAt(builder.GetResult(), nRow);
    if (pRecord == NULL)
        return FALSE;
    pRecord->m_strMode = builder.GetExtra(ORDER_X_MODE);
    pRecord->m_strPreOrder = builder.GetField(0);
    COrderRowRules::Split18(builder.GetExtra(ORDER_X_UPDATETIME), pRecord->m_strUpdateDate, pRecord->m_strUpdateTime,
        pRecord->m_strUpdateTimeMs);
    if (!COrderRowRules::IsNumber(pRecord->m_strMode, 1))
        return TRUE;
    pRecord->m_strQcurrent = builder.GetExtra(ORDER_X_QCURRENT);
    COrderRowRules::Split18(builder.GetExtra(ORDER_X_CREATETIME), pRecord->m_strCreateDate, pRecord->m_strCreateTime,
        pRecord->m_strCreateTimeMs);
    pRecord->m_strCode = builder.GetExtra(ORDER_X_CODE);
    pRecord->m_strCodeMsg = builder.GetExtra(ORDER_X_CODEMSG);
    return TRUE;
}
