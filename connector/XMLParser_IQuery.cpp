#include "connector/XMLParser_IQuery.h"

#include "connector/OrderRowRules.h"
#include "connector/RecordBuilder.h"
#include "connector/SplitFields.h"
#include "connector/TradeResult.h"
#include "connector/XMLParser_QueryAll.h"
#include "outside/ZKProxy2/include/MirrorOrderDetailRecord.h"
#include "outside/ZKProxy2/include/MirrorOrderRecord.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    { "EndDate", 1, 0, -1 },
    SECURITIES_ORDER_FIELDS,
    { "IOID", 1, 8, -1 },
    { "FromDate", 1, 9, -1 },
    { "Qcancel", 1, 11, -1 },
    { "StateMsg", 1, 16, -1 },
    { "IOID", 1, 17, -1 },
    { "Source", 1, 18, -1 },
    { "CodeMsg", 1, 19, -1 },
    { "IOID", 1, 20, -1 },
    { "AID", 1, 21, -1 },
    { "Qcurrent", 1, 22, -1 },
    { "PayType", 1, 23, -1 },
    { "AvgPrice", 1, 24, -1 },
    { "UpdateDate", 1, 25, -1 },
    { "UpdateTime", 1, 26, -1 },
    { "Code", 1, 27, -1 },
    { "PromoteBroker", 1, 28, -1 },
    { "TTime", 1, 29, -1 },
    { "ComparePrice", 1, 31, -1 },
    { "CompareQty", 1, 32, -1 },
    { "TQty", 1, 33, -1 },
    { "TSec", 1, 34, -1 },
    { "Exch", 1, 35, -1 },
    { "Date", 1, 36, -1 },
    { "Qfail", 1, 37, -1 },
    { "State", 1, 38, -1 },
    { "TargetTime", 1, 39, -1 },
    { "BS", 1, -1, 0 },
    { "Qmatched", 1, -1, 2 },
    { "Qnext", 1, -1, 3 },
    { "CanCancel", 1, -1, 4 },
    { "CanExecute", 1, -1, 5 },
    { "CreateTime", 1, -1, 6 },
    { "State", 1, -1, 7 },
    { "UpdateTime", 1, -1, 8 },
    { "Closed", 1, -1, 9 },
    { "ConfirmTime", 1, -1, 10 },
    { "CanSuspend", 1, -1, 11 },
    { "ReachType", 1, -1, 13 },
    { "", 0, -1, -1 },
};

const FieldMapEntry kDetailMap[] = {
    { "AID", 1, 0, -1 },
    { "CreateTime", 1, 1, -1 },
    { "TDate", 1, 2, -1 },
    { "TT", 1, 3, -1 },
    { "OT", 1, 4, -1 },
    { "Closed", 1, 5, -1 },
    { "BS", 1, 6, -1 },
    { "StockID", 1, 7, -1 },
    { "Qoriginal", 1, 8, -1 },
    { "Price", 1, 9, -1 },
    { "PriceType", 1, 10, -1 },
    { "OrderNo", 1, 11, -1 },
    { "Qcurrent", 1, 12, -1 },
    { "Qnext", 1, 13, -1 },
    { "Qmatched", 1, 14, -1 },
    { "ConfirmTime", 1, 15, -1 },
    { "Code", 1, 16, -1 },
    { "CodeMsg", 1, 17, -1 },
    { "Source", 1, 18, -1 },
    { "PayType", 1, 19, -1 },
    { "PromoteBroker", 1, 20, -1 },
    { "AvgPrice", 1, 21, -1 },
    { "UpdateTime", 1, 22, -1 },
    { "State", 1, 23, -1 },
    { "LastStatus", 1, 24, -1 },
    { "StateMsg", 1, 25, -1 },
    { "", 0, -1, -1 },
};

} // namespace

// Newest first.
CXMLParser_IQuery::CXMLParser_IQuery() : CXMLParser_RecordQuery(kFieldMap, -1, -1, kDetailMap) {}

CString CXMLParser_IQuery::GetPage() const
{
    return "eIQuery.aspx";
}

BOOL CXMLParser_IQuery::ParseData(pugi::xml_node result, CTradeResult* pResult)
{
    m_rowRecords.Clear();
    return CXMLParser_RecordQuery::ParseData(result, pResult);
}

BOOL CXMLParser_IQuery::OnRowEnd(pugi::xml_node, int, int nRow, CRecordBuilder& builder)
{
    auto set = [&builder](int nField, const CString& text) { builder.SetField(nField, text); };
    auto field = [&builder](int nField) { return builder.GetField(nField); };
    set(3, SideToCode(builder.GetExtra(0)));
    set(10, builder.GetExtra(2));
    set(12, YesMask3(builder.GetExtra(4), builder.GetExtra(5), builder.GetExtra(11)));
    SplitFields15(builder.GetExtra(6), set, 13, 14, false);
    set(15, UnlistedStateFlag(builder.GetExtra(7)));
    set(30, builder.GetExtra(13).CompareNoCase("10") == 0 ? "1" : "0");
    m_rowRecords.Set(nRow, NULL);
    CMirrorOrderRecord* pRecord = COrderRowRules::AppendRecord<CMirrorOrderRecord>(builder.GetResult());
    if (pRecord == NULL)
        return TRUE;
    m_rowRecords.Set(nRow, pRecord);
    pRecord->m_strAccount = field(21);
    pRecord->m_strDate = field(36);
    pRecord->m_strFromDate = field(9);
    CString* const fromF0[] = { &pRecord->m_strEndDate, &pRecord->m_strTT, &pRecord->m_strStockID, &pRecord->m_strBS,
        &pRecord->m_strOT, &pRecord->m_strPriceType, &pRecord->m_strPrice, &pRecord->m_strQoriginal,
        &pRecord->m_strIOID };
    for (int i = 0; i < 9; ++i)
        *fromF0[i] = field(i);
    pRecord->m_strQmatched = field(10);
    pRecord->m_strQfail = field(37);
    pRecord->m_strQcancel = field(11);
    pRecord->m_strFlags = field(12);
    pRecord->m_strCreateDate = field(13);
    pRecord->m_strCreateTime = field(14);
    pRecord->m_strStateFlag = field(15);
    pRecord->m_strState = builder.GetExtra(7);
    pRecord->m_strStateMsg = field(16);
    pRecord->m_strIOID2 = field(17);
    pRecord->m_strSource = field(18);
    pRecord->m_strCode = field(27);
    pRecord->m_strCodeMsg = field(19);
    pRecord->m_strQcurrent = field(22);
    pRecord->m_strQremain = Difference(pRecord->m_strQcurrent, pRecord->m_strQmatched);
    pRecord->m_strPayType = field(23);
    pRecord->m_strAvgPrice = field(24);
    pRecord->m_strUpdateDate = field(25);
    pRecord->m_strUpdateTime = field(26);
    pRecord->m_strTargetTime = field(39);
    pRecord->m_strPromoteBroker = field(28);
    CString* const trigger[] = { &pRecord->m_strTTime, &pRecord->m_strReachType, &pRecord->m_strComparePrice,
        &pRecord->m_strCompareQty, &pRecord->m_strTQty, &pRecord->m_strTSec, &pRecord->m_strExch };
    for (int i = 0; i < 7; ++i)
        *trigger[i] = field(29 + i);
    pRecord->m_strState2 = field(38);
    return TRUE;
}

BOOL CXMLParser_IQuery::OnDetailEnd(pugi::xml_node, int, int nRow, int, CRecordBuilder& builder)
{
    // An action belongs to the record of its own row, wherever that stands
    // in the proxy's list.
    auto* pRecord = m_rowRecords.At<CMirrorOrderRecord>(nRow);
    if (pRecord == NULL)
        return TRUE;
    auto* pDetail = new CMirrorOrderDetailRecord;
    for (int nField = 0; nField <= 25; ++nField)
        pDetail->SetMember(CMirrorOrderDetailRecord::FirstMember + nField, builder.GetDetailField(nField));
    pRecord->AddDetail(pDetail);
    return TRUE;
}

int CXMLParser_IQuery::CompareRows(const int*, pugi::xml_node first, pugi::xml_node second)
{
    return CXMLParser_QueryAll::CompareCreateTimes(first, second);
}
