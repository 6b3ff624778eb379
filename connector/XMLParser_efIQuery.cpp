#include "connector/XMLParser_efIQuery.h"

#include "connector/MemberField.h"
#include "connector/OrderRowRules.h"
#include "connector/RecordBuilder.h"
#include "connector/SplitFields.h"
#include "connector/TradeResult.h"
#include "connector/XMLParser_QueryAll.h"
#include "outside/ZKProxy2/include/CondOrderDetailRecord.h"
#include "outside/ZKProxy2/include/CondOrderRecord.h"

namespace {

// Row slots.
enum {
    kXSide = 0, kXSide2 = 1, kXCreateTime = 2, kXCond = 3, kXState = 4, kXPreOrder = 5, kXCanCancel = 6,
    kXCanExecute = 7, kXCanSuspend = 8, kXReachType = 9,
};

const FieldMapEntry kFieldMap[] = {
    { "Date", 1, 0, -1 },
    { "AID", 1, 1, -1 },
    { "IOID", 1, 2, -1 },
    { "FromDate", 1, 3, -1 },
    { "ProductType", 1, 4, -1 },
    { "CommID", 1, 5, -1 },
    { "CommName", 1, 6, -1 },
    { "CommID2", 1, 8, -1 },
    { "CommName2", 1, 9, -1 },
    { "PriceType", 1, 11, -1 },
    { "Price", 1, 12, -1 },
    { "Offset", 1, 16, -1 },
    { "Qoriginal", 1, 17, -1 },
    { "Qcurrent", 1, 18, -1 },
    { "Qmatched", 1, 19, -1 },
    { "Qcancel", 1, 20, -1 },
    { "StateMsg", 1, 22, -1 },
    { "Source", 1, 23, -1 },
    { "AvgPrice", 1, 24, -1 },
    { "UpdateDate", 1, 26, -1 },
    { "UpdateTime", 1, 27, -1 },
    { "CodeMsg", 1, 30, -1 },
    { "Code", 1, 31, -1 },
    { "EndDate", 1, 32, -1 },
    { "TTime", 1, 33, -1 },
    { "ComparePrice", 1, 35, -1 },
    { "CompareQty", 1, 36, -1 },
    { "TQty", 1, 37, -1 },
    { "TSec", 1, 38, -1 },
    { "Exch", 1, 39, -1 },
    { "Qfail", 1, 40, -1 },
    { "State", 1, 41, -1 },
    { "TargetTime", 1, 42, -1 },
    { "BS", 1, -1, kXSide },
    { "BS2", 1, -1, kXSide2 },
    { "CreateTime", 1, -1, kXCreateTime },
    { "Cond", 1, -1, kXCond },
    { "State", 1, -1, kXState },
    { "IsPreOrder", 1, -1, kXPreOrder },
    { "CanCancel", 1, -1, kXCanCancel },
    { "CanExecute", 1, -1, kXCanExecute },
    { "CanSuspend", 1, -1, kXCanSuspend },
    { "ReachType", 1, -1, kXReachType },
    { "", 0, -1, -1 },
};

// The orders a conditional order placed.
const FieldMapEntry kDetailMap[] = {
    { "AID", 1, 0, -1 },
    { "TDate", 1, 1, -1 },
    { "OrderNo", 1, 2, -1 },
    { "TT", 1, 3, -1 },
    { "ProductType", 1, 4, -1 },
    { "CommID", 1, 5, -1 },
    { "CommName", 1, 6, -1 },
    { "BS", 1, 7, -1 },
    { "CommID2", 1, 8, -1 },
    { "CommName2", 1, 9, -1 },
    { "BS2", 1, 10, -1 },
    { "PriceType", 1, 11, -1 },
    { "Price", 1, 12, -1 },
    { "CreateTime", 1, 13, -1 },
    { "Cond", 1, 14, -1 },
    { "Offset", 1, 15, -1 },
    { "Qoriginal", 1, 16, -1 },
    { "Qcurrent", 1, 17, -1 },
    { "Qmatched", 1, 18, -1 },
    { "ConfirmTime", 1, 19, -1 },
    { "Code", 1, 20, -1 },
    { "CodeMsg", 1, 21, -1 },
    { "Source", 1, 22, -1 },
    { "OrgID", 1, 23, -1 },
    { "UpdateTime", 1, 24, -1 },
    { "State", 1, 25, -1 },
    { "StateMsg", 1, 26, -1 },
    { "LastStatus", 1, 27, -1 },
    { "", 0, -1, -1 },
};

// The record's members by the result field each copies.
const MemberField kMembers[] = { { 1, 1 }, { 5, 0 }, { 6, 3 }, { 7, 32 }, { 8, 4 }, { 9, 5 }, { 10, 6 }, { 11, 7 },
    { 12, 11 }, { 13, 12 }, { 14, 17 }, { 15, 16 }, { 16, 15 }, { 17, 8 }, { 18, 9 }, { 19, 10 }, { 20, 25 }, { 21, 2 },
    { 22, 19 }, { 23, 20 }, { 24, 28 }, { 25, 13 }, { 26, 14 }, { 27, 21 }, { 29, 22 }, { 31, 23 }, { 33, 18 },
    { 35, 24 }, { 36, 26 }, { 37, 27 }, { 38, 42 }, { 41, 31 }, { 42, 30 }, { 44, 33 }, { 45, 34 }, { 46, 35 },
    { 47, 36 }, { 48, 37 }, { 49, 38 }, { 50, 39 }, { 51, 40 }, { 52, 41 } };

} // namespace

// Newest first.
CXMLParser_efIQuery::CXMLParser_efIQuery() : CXMLParser_RecordQuery(kFieldMap, -1, -1, kDetailMap) {}

CString CXMLParser_efIQuery::GetPage() const
{
    return "efIQuery.aspx";
}

BOOL CXMLParser_efIQuery::ParseData(pugi::xml_node result, CTradeResult* pResult)
{
    m_rowRecords.Clear();
    return CXMLParser_RecordQuery::ParseData(result, pResult);
}

BOOL CXMLParser_efIQuery::OnRowEnd(pugi::xml_node, int, int nRow, CRecordBuilder& builder)
{
    auto set = [&builder](int nField, const CString& text) { builder.SetField(nField, text); };
    auto x = [&builder](int nSlot) { return builder.GetExtra(nSlot); };
    set(7, SideToCode(x(kXSide)));
    set(10, SideToCode(x(kXSide2)));
    SplitFields15(x(kXCreateTime), set, 13, 14, false);
    set(15, PriceTypeToCode(x(kXCond)));
    set(21, UnlistedStateFlag(x(kXState)));
    set(25, x(kXPreOrder).CompareNoCase("Y") == 0 ? "1" : "0");
    set(28, YesMask3(x(kXCanCancel), x(kXCanExecute), x(kXCanSuspend)));
    set(29, builder.GetField(3));
    set(34, x(kXReachType).CompareNoCase("10") == 0 ? "1" : "0");
    m_rowRecords.Set(nRow, NULL);
    CCondOrderRecord* pRecord = COrderRowRules::AppendRecord<CCondOrderRecord>(builder.GetResult());
    if (pRecord == NULL)
        return TRUE;
    m_rowRecords.Set(nRow, pRecord);
    CopyMemberFields(builder, kMembers, *pRecord);
    pRecord->SetMember(28, x(kXState));
    pRecord->SetMember(34, Difference(pRecord->Member(33), pRecord->Member(22)));
    return TRUE;
}

BOOL CXMLParser_efIQuery::OnDetailEnd(pugi::xml_node, int, int nRow, int, CRecordBuilder& builder)
{
    // A placed order belongs to the record of its own row, wherever that
    // stands in the proxy's list.
    auto* pRecord = m_rowRecords.At<CCondOrderRecord>(nRow);
    if (pRecord == NULL)
        return TRUE;
    auto* pDetail = new CCondOrderDetailRecord;
    for (int nMember = CCondOrderDetailRecord::FirstMember; nMember <= CCondOrderDetailRecord::LastMember; ++nMember)
        pDetail->SetMember(nMember, builder.GetDetailField(nMember - CCondOrderDetailRecord::FirstMember));
    pRecord->AddDetail(pDetail);
    return TRUE;
}

int CXMLParser_efIQuery::CompareRows(const int*, pugi::xml_node first, pugi::xml_node second)
{
    return CXMLParser_QueryAll::CompareCreateTimes(first, second);
}
