#include "connector/XMLParser_QueryAll.h"

#include "connector/MemberField.h"
#include "connector/MirrorAppend.h"
#include "connector/OrderRowRules.h"
#include "connector/RecordBuilder.h"
#include "connector/SplitFields.h"
#include "connector/ServerClock.h"
#include "connector/TradeResult.h"
#include "outside/ZKProxy2/include/MirrorOrderActionRecord.h"
#include "outside/ZKProxy2/include/MirrorOrderStateRecord.h"
#include "outside/ZKProxy2/include/MirrorResult.h"

#include <cstdlib>
#include <cstring>

namespace {

// Extras of the row map.
enum {
    kXSide = 0, kXPreOrder = 1, kXMatched = 2, kXNext = 3, kXCanCancel = 4, kXCanModify = 5, kXCreateTime = 6,
    kXState = 7, kXUpdateTime = 8, kXConfirmTime = 10, kXCanHigh = 11, kXCond = 12,
};

const FieldMapEntry kFieldMap[] = {
    { "TDate", 1, 0, -1 },
    SECURITIES_ORDER_FIELDS,
    { "OrderNo", 1, 8, -1 },
    { "StateMsg", 1, 16, -1 },
    { "OID", 1, 17, -1 },
    { "Source", 1, 18, -1 },
    { "CodeMsg", 1, 19, -1 },
    { "OID", 1, 20, -1 },
    { "AID", 1, 21, -1 },
    { "Qcurrent", 1, 22, -1 },
    { "PayType", 1, 23, -1 },
    { "AvgPrice", 1, 24, -1 },
    { "Code", 1, 27, -1 },
    { "PromoteBroker", 1, 28, -1 },
    { "Amt", 1, 29, -1 },
    { "CID", 1, 30, -1 },
    { "ROID", 1, 37, -1 },
    { "BS", 1, -1, kXSide },
    { "IsPreOrder", 1, -1, kXPreOrder },
    { "Qmatched", 1, -1, kXMatched },
    { "Qnext", 1, -1, kXNext },
    { "CanCancel", 1, -1, kXCanCancel },
    { "CanModify", 1, -1, kXCanModify },
    { "CreateTime", 1, -1, kXCreateTime },
    { "State", 1, -1, kXState },
    { "UpdateTime", 1, -1, kXUpdateTime },
    { "Closed", 1, -1, 9 },
    { "ConfirmTime", 1, -1, kXConfirmTime },
    { "CanHigh", 1, -1, kXCanHigh },
    { "Cond", 1, -1, kXCond },
    { "", 0, -1, -1 },
};

// Detail extras; only 0 to 3, 10, 11 and 18 to 20 are read.
const FieldMapEntry kDetailMap[] = {
    ORDER_ACTION_EXTRAS,
    { "CID", 1, -1, 18 },
    { "Source", 1, -1, 19 },
    { "ConfirmTime", 1, -1, 20 },
    { "Cond", 1, -1, 21 },
    { "", 0, -1, -1 },
};


// The order-state record's members, by the result field each holds.
const MemberField kMembers[] = { { 5, 0 }, { 6, 1 }, { 7, 2 }, { 8, 3 }, { 9, 4 }, { 10, 5 }, { 11, 6 }, { 12, 7 },
    { 13, 8 }, { 14, 9 }, { 15, 10 }, { 16, 11 }, { 17, 12 }, { 18, 13 }, { 19, 14 }, { 20, 15 }, { 22, 16 },
    { 23, 17 }, { 25, 18 }, { 28, 19 }, { 1, 21 }, { 29, 22 }, { 31, 23 }, { 32, 24 }, { 33, 25 }, { 34, 26 },
    { 27, 27 }, { 37, 28 }, { 38, 29 }, { 26, 30 }, { 39, 31 }, { 40, 32 }, { 43, 33 }, { 44, 34 }, { 45, 35 },
    { 46, 36 }, { 24, 37 } };

CString* OrderMember(CMirrorOrderStateRecord& record, int nMember)
{
    CString* const kMembersByNumber[] = { &record.m_strAccount, &record.m_strText2, &record.m_strText3,
        &record.m_strKind, &record.m_strTDate, &record.m_strTT, &record.m_strStockID, &record.m_strSide,
        &record.m_strOT, &record.m_strPriceType, &record.m_strPrice, &record.m_strQoriginal, &record.m_strOrderNo,
        &record.m_strPreOrder, &record.m_strQmatched, &record.m_strQreduced, &record.m_strFlags,
        &record.m_strCreateDate, &record.m_strCreateTime, &record.m_strStateFlag, &record.m_strState,
        &record.m_strStateMsg, &record.m_strOID, &record.m_strROID, &record.m_strSource, &record.m_strCID,
        &record.m_strCode, &record.m_strCodeMsg, &record.m_strQcurrent, &record.m_strQremain, &record.m_strPayType,
        &record.m_strAvgPrice, &record.m_strUpdateDate, &record.m_strUpdateTime, &record.m_strMode,
        &record.m_strUnused36, &record.m_strPromoteBroker, &record.m_strAmt, &record.m_strConfirmDate,
        &record.m_strConfirmTime, NULL, NULL, &record.m_strCond, &record.m_strCreateTimeMs, &record.m_strUpdateTimeMs,
        &record.m_strConfirmTimeMs };
    return nMember >= 1 && nMember <= 46 ? kMembersByNumber[nMember - 1] : NULL;
}

// The action record's members, by the detail field each holds.
const MemberField kActionMembers[] = { { 1, 0 }, { 2, 1 }, { 3, 2 }, { 4, 3 }, { 5, 4 }, { 12, 5 }, { 13, 6 },
    { 20, 7 }, { 21, 8 }, { 22, 9 }, { 23, 10 }, { 24, 14 }, { 25, 11 }, { 26, 12 }, { 27, 13 } };

} // namespace

// Newest first, unless a request keeps the service's order.
CXMLParser_QueryAll::CXMLParser_QueryAll() : CXMLParser_RecordQuery(kFieldMap, -1, -1, kDetailMap) {}

CString CXMLParser_QueryAll::GetPage() const
{
    return "eQueryAll.aspx";
}

CString CXMLParser_QueryAll::GetApiName() const
{
    return "eQueryAll";
}

void CXMLParser_QueryAll::ConvertRow(CStringArray& row, const TSAccountList*, CTradeResult*)
{
    if (row.GetSize() > 0)
        row[0] = std::atoi(row[0]) == 5 ? "1" : "";
    if (row.GetSize() > 4) {
        const int nKept = std::atoi(row[4]);
        if (nKept != 0)
            m_nKeptOrder = nKept;
        else
            row[4] = "";
    }
    SetSortOrder(m_nKeptOrder == 0 ? -1 : 0);
}

BOOL CXMLParser_QueryAll::OnRowEnd(pugi::xml_node, int, int, CRecordBuilder& builder)
{
    auto set = [&builder](int nField, const CString& text) { builder.SetField(nField, text); };
    set(3, SideToCode(builder.GetExtra(kXSide)));
    set(9, builder.GetExtra(kXPreOrder).CompareNoCase("Y") == 0 ? "1" : "0");
    set(10, builder.GetExtra(kXMatched));
    const CString state = builder.GetExtra(kXState);
    set(11, QtyByStateA(builder.GetField(7), builder.GetExtra(kXNext), builder.GetField(22), state));
    set(12, YesMask3(builder.GetExtra(kXCanCancel), builder.GetExtra(kXCanModify), builder.GetExtra(kXCanHigh)));
    SplitFields18(builder.GetExtra(kXCreateTime), set, 13, 14, 34, false);
    set(15, HighStateFlag(state));
    SplitFields18(builder.GetExtra(kXUpdateTime), set, 25, 26, 35, false);
    SplitFields18(builder.GetExtra(kXConfirmTime), set, 31, 32, 36, true);
    set(33, PriceTypeToCode(builder.GetExtra(kXCond)));
    if (builder.GetResult() == NULL || builder.GetResult()->GetMirror() == NULL)
        return TRUE;
    MirrorResult& mirror = *builder.GetResult()->GetMirror();
    auto* pRecord = new CMirrorOrderStateRecord;
    for (const auto& member : kMembers)
        *OrderMember(*pRecord, member.nMember) = builder.GetField(member.nField);
    pRecord->m_strState = state;
    pRecord->m_strQremain.Format("%d", std::atoi(pRecord->m_strQcurrent) - std::atoi(pRecord->m_strQmatched));
    AppendToMirror(pRecord, mirror);
    const double dUpdateMs = std::atof(pRecord->m_strUpdateTimeMs);
    RaiseMirrorMark(mirror, std::atoi(pRecord->m_strUpdateDate),
        dUpdateMs > 0 ? dUpdateMs : std::atoi(pRecord->m_strUpdateTime));
    return TRUE;
}

BOOL CXMLParser_QueryAll::OnDetailEnd(pugi::xml_node detail, int, int nRow, int, CRecordBuilder& builder)
{
    auto set = [&builder](int nField, const CString& text) { builder.SetDetailField(nField, text); };
    set(0, ActionCode(builder.GetDetailExtra(0)));
    SplitFields18(builder.GetDetailExtra(1), set, 1, 2, 11, false);
    set(3, builder.GetDetailExtra(2));
    set(4, builder.GetDetailExtra(3));
    set(5, builder.GetDetailExtra(10));
    set(6, builder.GetDetailExtra(11));
    set(7, builder.GetDetailExtra(18));
    set(8, builder.GetDetailExtra(19));
    SplitFields18(builder.GetDetailExtra(20), set, 9, 10, 12, true);
    set(14, PriceTypeToCode(detail.parent().parent().attribute("Cond").value()));
    auto* pOrder = COrderRowRules::RecordAt<CMirrorOrderStateRecord>(builder.GetResult(), nRow);
    if (pOrder == NULL)
        return TRUE;
    auto* pAction = new CMirrorOrderActionRecord;
    CopyMemberDetailFields(builder, kActionMembers, *pAction);
    pOrder->AddDetail(pAction);
    return TRUE;
}

int CXMLParser_QueryAll::CompareRows(const int*, pugi::xml_node first, pugi::xml_node second)
{
    return CompareCreateTimes(first, second);
}

namespace {

// A row's "CreateTime" as SplitDateTime reads it, "yyyymmdd hhmmss" and
// milliseconds or not, 0 and 0 when it is neither; read in place, since a
// sort reads it n log n times.
void CreateTimeKey(pugi::xml_node row, int* pDate, int* pTime)
{
    const char* pszText = row.attribute("CreateTime").value();
    const size_t nLength = std::strlen(pszText);
    *pDate = *pTime = 0;
    if ((nLength != 15 && nLength != 18) || pszText[8] != ' ')
        return;
    char date[9];
    char time[7];
    std::memcpy(date, pszText, 8);
    date[8] = '\0';
    std::memcpy(time, pszText + 9, 6);
    time[6] = '\0';
    *pDate = std::atoi(date);
    *pTime = std::atoi(time);
}

} // namespace

int CXMLParser_QueryAll::CompareCreateTimes(pugi::xml_node first, pugi::xml_node second)
{
    int nDate1, nTime1, nDate2, nTime2;
    CreateTimeKey(first, &nDate1, &nTime1);
    CreateTimeKey(second, &nDate2, &nTime2);
    return CompareDateTime(nDate1, nTime1, nDate2, nTime2);
}

const FieldMapEntry* CXMLParser_QueryAll::DetailMap()
{
    return kDetailMap;
}

CString CXMLParser_QueryAll::ActionCode(const CString& text)
{
    static const int kCodes[] = { 0, 1, 3, 4, 5, 6, 9, 11, 31, 39, 41, 49, 61, 69 };
    if (!text.IsEmpty())
        for (int nCode : kCodes)
            if (std::atoi(text) == nCode && text.SpanIncluding("0123456789") == text)
                return text;
    return "99";
}
