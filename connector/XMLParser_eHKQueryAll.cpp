#include "connector/XMLParser_eHKQueryAll.h"

#include "connector/HKOrderRows.h"
#include "connector/MemberField.h"
#include "connector/MirrorAppend.h"
#include "connector/RecordBuilder.h"
#include "connector/ServerClock.h"
#include "connector/TradeResult.h"
#include "outside/ZKProxy2/include/HKOrderRecord.h"

namespace {

enum {
    kQnext = 3,
    kCanCancel = 4,
    kCanModify = 5,
    kState = 7,
    kCanCancelPreDelete = 11,
};

const FieldMapEntry kFieldMap[] = {
    HK_ORDER_ROW_FIELDS,
    { "StateMsg", 1, 15, -1 },
    { "OID", 1, 16, -1 },
    { "Source", 1, 17, -1 },
    { "OID", 1, 18, -1 },
    { "Session", 1, 19, -1 },
    { "CodeMsg", 1, 20, -1 },
    { "Currency", 1, 21, -1 },
    { "AvgPrice", 1, 23, -1 },
    { "AID", 1, 25, -1 },
    { "StopPrice", 1, 26, -1 },
    { "Fee", 1, 27, -1 },
    { "Qcurrent", 1, 28, -1 },
    { "Code", 1, 29, -1 },
    HK_ORDER_ROW_EXTRAS,
    { "CanCancel", 1, -1, kCanCancel },
    { "CanModify", 1, -1, kCanModify },
    { "UpdateTime", 1, -1, 8 },
    { "Closed", 1, -1, 9 },
    { "ConfirmTime", 1, -1, 10 },
    { "CanCancelPreDelete", 1, -1, kCanCancelPreDelete },
    { "", 0, -1, -1 },
};

// The order record's members after the account text, by the field each holds.
const MemberField kMembers[] = { { 5, 0 }, { 6, 1 }, { 7, 2 }, { 8, 3 }, { 9, 4 }, { 10, 5 }, { 11, 6 }, { 12, 7 },
    { 13, 8 }, { 14, 9 }, { 15, 10 }, { 16, 11 }, { 17, 12 }, { 18, 13 }, { 19, 14 }, { 21, 15 }, { 22, 16 },
    { 24, 17 }, { 25, 19 }, { 26, 29 }, { 27, 20 }, { 28, 21 }, { 29, 23 }, { 30, 24 }, { 31, 26 }, { 32, 27 },
    { 33, 28 } };

} // namespace

// Newest first.
CXMLParser_eHKQueryAll::CXMLParser_eHKQueryAll() : CXMLParser_RecordQuery(kFieldMap, 3, -1) {}

CString CXMLParser_eHKQueryAll::GetPage() const
{
    return "eHKQueryAll.aspx";
}

BOOL CXMLParser_eHKQueryAll::OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder)
{
    CXMLParser_RecordQuery::OnRowEnd(row, nContext, nRow, builder);
    builder.SetField(24, CHKOrderRows::IsPreOrder(builder) ? "1" : "0");
    CHKOrderRows::SetMatched(builder);
    builder.SetField(10, Difference(builder.GetField(7), builder.GetExtra(kQnext)));
    builder.SetField(11, YesMask4(builder.GetExtra(kCanCancel), builder.GetExtra(kCanModify), "",
        builder.GetExtra(kCanCancelPreDelete)));
    CHKOrderRows::SetCreateTimeAndState(builder);
    CTradeResult* pResult = builder.GetResult();
    if (pResult == NULL || pResult->GetMirror() == NULL)
        return TRUE;
    auto* pRecord = new CHKOrderRecord;
    pRecord->m_strAccount = builder.GetField(25);
    CopyMemberFields(builder, kMembers, *pRecord);
    pRecord->SetMember(20, builder.GetExtra(kState));
    AppendToMirror(pRecord, *pResult->GetMirror());
    return TRUE;
}

int CXMLParser_eHKQueryAll::CompareRows(const int*, pugi::xml_node first, pugi::xml_node second)
{
    int nFirstDate = 0;
    int nFirstTime = 0;
    int nSecondDate = 0;
    int nSecondTime = 0;
    CHKOrderRows::CreateDateTime(first, nFirstDate, nFirstTime);
    CHKOrderRows::CreateDateTime(second, nSecondDate, nSecondTime);
    return CompareDateTime(nFirstDate, nFirstTime, nSecondDate, nSecondTime);
}
