#include "connector/XMLParser_efModifyOrder.h"

#include "connector/FutOrderRowRules.h"
#include "connector/OrderRowRules.h"
#include "connector/RecordBuilder.h"

namespace {

// A change's reply has no Type; its order type is the one the request kept.
const FieldMapEntry kFieldMap[] = {
    ORDER_POST_REPLY_FIELDS,
    FUT_ORDER_REPLY_EXTRAS,
    { "CID", 1, -1, FUT_X_CID },
    { "OrgPrice", 1, -1, FUT_X_CID + 1 },
    { "OrgPriceType", 1, -1, FUT_X_CID + 2 },
    { "OrgCond", 1, -1, FUT_X_CID + 3 },
    { "", 0, -1, -1 },
};

const int kCondCell = 13;
// The row's extra names the contract and the second leg as "contract|leg".
const char kExtraSeparator = '|';

} // namespace

CXMLParser_efModifyOrder::CXMLParser_efModifyOrder()
    : CXMLParser_OrderPost("efModifyOrder", kFieldMap, ORDER_POST_SINGLE)
{
}

void CXMLParser_efModifyOrder::ConvertRow(CStringArray& row, const TSAccountList* pAccounts, CTradeResult* pResult)
{
    RecordOrder(row, pAccounts, pResult);
    if (row.GetSize() > kCondCell)
        row[kCondCell] = CodeToPriceType(row[kCondCell]);
}

void CXMLParser_efModifyOrder::RecordOrder(const CStringArray& row, const TSAccountList* pAccounts,
    CTradeResult* pResult) const
{
    CFutOrderRecord* pRecord = COrderRowRules::AppendRecord<CFutOrderRecord>(pResult);
    if (pRecord == NULL)
        return;
    pRecord->m_strAccount = COrderRowRules::FirstAccount(pAccounts);
    pRecord->m_strTDate = COrderRowRules::Cell(row, 1);
    pRecord->m_strOID = COrderRowRules::Cell(row, 2);
    pRecord->m_strOrderNo = COrderRowRules::Cell(row, 3);
    pRecord->m_strQoriginal = COrderRowRules::Cell(row, 4);
    pRecord->m_strProductType = COrderRowRules::Cell(row, 5);
    pRecord->m_strQcurrent = COrderRowRules::Cell(row, 6);
    pRecord->m_strQmatched = COrderRowRules::Cell(row, 7);
    pRecord->m_strOrderType = COrderRowRules::Cell(row, 8);
    const CString* pExtra = GetRowExtra(-1);
    int nSeparator = pExtra != NULL ? pExtra->Find(kExtraSeparator) : -1;
    if (nSeparator >= 0) {
        pRecord->m_strCommID = pExtra->Left(nSeparator);
        CString rest = pExtra->Mid(nSeparator + 1);
        int nEnd = rest.Find(kExtraSeparator);
        pRecord->m_strCommID2 = nEnd >= 0 ? rest.Left(nEnd) : rest;
    }
}

BOOL CXMLParser_efModifyOrder::OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder)
{
    CFutOrderRecord* pRecord = COrderRowRules::RecordAt<CFutOrderRecord>(builder.GetResult(), nRow);
    CString type = pRecord != NULL ? pRecord->m_strOrderType : CString();
    builder.SetField(0, type.IsEmpty() ? CString("0") : type);
    WriteFutureOutcome(builder, 4);
    CompleteOrder(nRow, builder);
    return TRUE;
}

BOOL CXMLParser_efModifyOrder::CompleteOrder(int nRow, CRecordBuilder& builder) const
{
    CFutOrderRecord* pRecord = COrderRowRules::RecordAt<CFutOrderRecord>(builder.GetResult(), nRow);
    if (pRecord == NULL)
        return FALSE;
    pRecord->m_strMode = builder.GetExtra(FUT_X_MODE);
    pRecord->m_strOrderType = builder.GetField(0);
    CFutOrderRowRules::SplitUpdateTime(builder, *pRecord);
    if (!CFutOrderRowRules::IsModeOne(pRecord->m_strMode))
        return TRUE;
    CFutOrderRowRules::CompleteChangedOrder(builder, *pRecord);
    pRecord->m_strPriceType = builder.GetExtra(FUT_X_PRICETYPE);
    pRecord->m_strPrice = builder.GetExtra(FUT_X_PRICE);
    pRecord->m_strCond = builder.GetExtra(FUT_X_COND);
    pRecord->m_strCode = builder.GetExtra(FUT_X_CODE);
    pRecord->m_strCodeMsg = builder.GetExtra(FUT_X_CODEMSG);
    return TRUE;
}
