#include "connector/XMLParser_ModifyOrder.h"

#include "connector/OrderRowRules.h"
#include "connector/RecordBuilder.h"
#include "connector/TradeResult.h"
#include "outside/MULog/MULog.h"

namespace {

const CMULog s_log(MULOG_CHANNEL_TS);

const FieldMapEntry kFieldMap[] = {
    ORDER_POST_REPLY_FIELDS,
    ORDER_REPLY_EXTRAS,
    { "CID", 1, -1, 26 },
    { "", 0, -1, -1 },
};

// Cell 0 of a change row: "2" changes the price, anything else the quantity.
const char kPriceChange[] = "2";

} // namespace

CXMLParser_ModifyOrder::CXMLParser_ModifyOrder()
    : CXMLParser_OrderPost("eModifyOrder", kFieldMap, ORDER_POST_SINGLE)
{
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

BOOL CXMLParser_ModifyOrder::OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder)
{
    builder.SetField(0, COrderRowRules::TypeOrCached(builder, nRow));
    WriteStockOutcome(builder, 4);
    UpdateCachedOrder(nRow, builder);
    return TRUE;
}

BOOL CXMLParser_ModifyOrder::UpdateCachedOrder(int nRow, CRecordBuilder& builder) const
{
    CMirrorOrderStateRecord* pRecord = COrderRowRules::RecordAt(builder.GetResult(), nRow);
    if (pRecord == NULL)
        return FALSE;
    pRecord->m_strPreOrder = builder.GetField(0);
    TakeStockChange(builder, *pRecord);
    return TRUE;
}
