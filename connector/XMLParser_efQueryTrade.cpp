#include "connector/XMLParser_efQueryTrade.h"

#include "connector/MirrorAppend.h"
#include "connector/OrderRowRules.h"
#include "connector/RecordBuilder.h"
#include "connector/XMLParser_QueryAll.h"
#include "connector/XMLParser_efMatch.h"
#include "connector/XMLParser_efPosition.h"
#include "outside/ZKProxy2/include/FutMatchRecord.h"
#include "outside/ZKProxy2/include/FutOrderDetailRecord.h"
#include "outside/ZKProxy2/include/FutOrderRecord.h"
#include "outside/ZKProxy2/include/FutPositionRecord.h"
#include "outside/ZKProxy2/include/FutPositionTotalRecord.h"

#include <cstring>

namespace {

// The reply's Data elements by their Type, which is also the rows' context
// and the records' kind.
enum { kOrders = 0, kFills = 1, kPositions = 2, kTotals = 3 };

// Every attribute of the four kinds goes to a slot, in the order of these
// lists; the result XML gets no field.
const char* const kOrderSlots[] = { "TDate", "AID", "OID", "OrderNo", "ProductType", "CommID", "CommName", "BS",
    "CommID2", "CommName2", "BS2", "PriceType", "Price", "CreateTime", "Cond", "Offset", "Qoriginal", "Qcurrent",
    "Qmatched", "CanCancel", "CanModify", "State", "StateMsg", "Code", "CodeMsg", "Source", "AvgPrice", "IsPreOrder",
    "UpdateTime", "ConfirmTime", "Amt", "CID", NULL };
const char* const kActionSlots[] = { "Action", "CreateTime", "ODID", "TDate", "ProductType", "CommID", "CommName",
    "PriceMatch", "QtyMatch", "BS", "CommID2", "CommName2", "BS2", "PriceMatch2", "QtyMatch2", "Qcurrent", "Qcancel",
    "Offset", "OrderNo", "MatchTime", "Fee", "Tax", "Currency", "OID", "OMID", "ConfirmTime", NULL };
const char* const kFillSlots[] = { "TDate", "AID", "OID", "OrderNo", "ProductType", "CommID", "CommName", "BS",
    "PriceMatch", "QtyMatch", "CommID2", "CommName2", "BS2", "PriceMatch2", "QtyMatch2", "Currency", "MatchTime",
    "Fee", "Tax", "OMID", "Source", "Offset", "CID", "Cond", NULL };
const char* const kPositionSlots[] = { "TDate", "ProductType", "CommID", "CommName", "BS", "CommID2", "CommName2",
    "BS2", "Qty", "AvgPrice", "Gain", "RefPrice", "Deposit1", "Qty2", "AvgPrice2", "Gain2", "RefPrice2", "Deposit2",
    "PreTDate", "Cost", "Cost2", "Currency", "Symb", "Symb2", "BQty", "SQty", "BMQty", "SMQty", "ChargeQty", "MixQty",
    "SetQty", "CID", "Source", "Offset", NULL };
const char* const kTotalSlots[] = { "ProductType", "CommID", "BS", "CommLongName", "CommName", "Qty", "AvgPrice",
    "Gain", "RefPrice", "Deposit", "CommID2", "BS2", "CommLongName2", "CommName2", "Qty2", "AvgPrice2", "Gain2",
    "RefPrice2", "Deposit2", "ChargeQty", "MixQty", "SetQty", "CID", "Source", "Currency", "SortKey", NULL };

// A field map of optional slot entries, one per name.
struct SlotMap {
    explicit SlotMap(const char* const* ppNames)
    {
        int nSlot = 0;
        for (; ppNames[nSlot] != NULL; ++nSlot) {
            std::strncpy(entries[nSlot].name, ppNames[nSlot], sizeof(entries[nSlot].name) - 1);
            entries[nSlot].optional = 1;
            entries[nSlot].recordIndex = -1;
            entries[nSlot].extraIndex = nSlot;
        }
    }
    // The entry after the last name ends the map.
    FieldMapEntry entries[40] = {};
};

const SlotMap& MapOf(int nKind)
{
    static const SlotMap kMaps[] = { SlotMap(kOrderSlots), SlotMap(kFillSlots), SlotMap(kPositionSlots),
        SlotMap(kTotalSlots) };
    return kMaps[nKind];
}

const SlotMap& ActionMap()
{
    static const SlotMap kMap(kActionSlots);
    return kMap;
}

} // namespace

CString CXMLParser_efQueryTrade::GetPage() const
{
    return "efQueryTrade.aspx";
}

CString CXMLParser_efQueryTrade::GetApiName() const
{
    return "efQueryTrade";
}

BOOL CXMLParser_efQueryTrade::GetKind(int nType, Kind& kind) const
{
    if (nType < kOrders || nType > kTotals)
        return FALSE;
    kind.pMap = MapOf(nType).entries;
    kind.pDetailMap = nType == kOrders ? ActionMap().entries : NULL;
    if (nType == kPositions) {
        kind.bSort = GetServiceName() != "GEP";
        kind.nSortOrder = 1;
    } else {
        kind.bSort = TRUE;
        kind.nSortOrder = nType == kTotals ? 1 : -1;
    }
    return TRUE;
}

void CXMLParser_efQueryTrade::OnKindRowEnd(int nType, int nRow, CRecordBuilder& builder)
{
    if (nType == kOrders)
        OrderRowEnd(builder, nRow);
    else if (nType == kFills)
        FillRowEnd(builder);
    else if (nType == kPositions)
        PositionRowEnd(builder);
    else if (nType == kTotals)
        TotalRowEnd(builder);
}

void CXMLParser_efQueryTrade::OrderRowEnd(CRecordBuilder& builder, int nRow)
{
    auto x = [&builder](int nSlot) { return builder.GetExtra(nSlot); };
    auto* pRecord = new CFutOrderRecord;
    CFutOrderRecord& record = *pRecord;
    record.m_strAccount = x(1);
    record.m_strKind = "0";
    record.m_strTDate = x(0);
    record.m_strProductType = x(4);
    record.m_strCommID = x(5);
    record.m_strCommName = x(6);
    record.m_strSide = SideToCode(x(7));
    record.m_strPriceType = x(11);
    record.m_strPrice = x(12);
    record.m_strQoriginal = x(16);
    record.m_strOffset = x(15);
    record.m_strCond = PriceTypeToCode(x(14));
    record.m_strCommID2 = x(8);
    record.m_strCommName2 = x(9);
    record.m_strSide2 = SideToCode(x(10));
    record.m_strOrderType = x(27).CompareNoCase("Y") == 0 ? "1" : "0";
    record.m_strOrderNo = x(3);
    record.m_strQmatched = x(18);
    record.m_strQreduced = QtyByStateB(x(16), x(17), x(21));
    record.m_strFlags = YesMask2(x(19), x(20));
    COrderRowRules::Split15(x(13), record.m_strCreateDate, record.m_strCreateTime);
    record.m_strState = x(21);
    record.m_strStateFlag = HighStateFlag(record.m_strState);
    record.m_strStateMsg = x(22);
    record.m_strOID = x(2);
    record.m_strSource = x(25);
    record.m_strCID = x(31);
    record.m_strQcurrent = x(17);
    record.m_strQremain = Difference(x(17), x(18));
    record.m_strAvgPrice = x(26);
    COrderRowRules::Split15(x(28), record.m_strUpdateDate, record.m_strUpdateTime);
    record.m_strCode = x(23);
    record.m_strCodeMsg = x(24);
    record.m_strAmount = x(30);
    COrderRowRules::Split15(x(29), record.m_strConfirmDate, record.m_strConfirmTime);
    m_orderRecords.Set(nRow, pRecord);
    AppendToMirror(pRecord, *COrderRowRules::MirrorOf(builder.GetResult()));
}

void CXMLParser_efQueryTrade::FillRowEnd(CRecordBuilder& builder)
{
    auto x = [&builder](int nSlot) { return builder.GetExtra(nSlot); };
    auto* pRecord = new CFutMatchRecord;
    pRecord->m_strAccount = x(1);
    pRecord->m_strKind = "1";
    const struct {
        int nMember;
        CString text;
    } members[] = { { 5, x(0) }, { 6, x(4) }, { 7, x(5) }, { 8, x(6) }, { 9, SideToCode(x(7)) }, { 11, x(8) },
        { 12, x(9) }, { 13, x(21) }, { 14, x(23) }, { 15, x(10) }, { 16, x(11) }, { 17, SideToCode(x(12)) },
        { 18, x(13) }, { 19, x(14) }, { 20, x(3) }, { 21, x(16) }, { 22, x(17) }, { 23, x(18) }, { 24, x(15) },
        { 25, x(2) }, { 26, x(19) }, { 27, x(20) }, { 28, x(22) } };
    for (const auto& member : members)
        pRecord->SetMember(member.nMember, member.text);
    AppendToMirror(pRecord, *COrderRowRules::MirrorOf(builder.GetResult()));
}

void CXMLParser_efQueryTrade::PositionRowEnd(CRecordBuilder& builder)
{
    auto* pRecord = new CFutPositionRecord;
    pRecord->m_strKind = "2";
    // Members 5 to 16 follow slots 1 to 12, 18 to 38 slots 13 to 33; the
    // trade date moves to 17.
    for (int nMember = 5; nMember <= 38; ++nMember)
        if (nMember != 17)
            pRecord->SetMember(nMember, builder.GetExtra(nMember < 17 ? nMember - 4 : nMember - 5));
    pRecord->SetMember(17, builder.GetExtra(0));
    pRecord->SetMember(8, SideToCode(builder.GetExtra(4)));
    pRecord->SetMember(11, SideToCode(builder.GetExtra(7)));
    AppendToMirror(pRecord, *COrderRowRules::MirrorOf(builder.GetResult()));
}

void CXMLParser_efQueryTrade::TotalRowEnd(CRecordBuilder& builder)
{
    auto* pRecord = new CFutPositionTotalRecord;
    pRecord->m_strKind = "3";
    for (int nMember = CFutPositionTotalRecord::FirstMember; nMember <= CFutPositionTotalRecord::LastMember; ++nMember)
        pRecord->SetMember(nMember, builder.GetExtra(nMember - 5));
    pRecord->SetMember(7, SideToCode(builder.GetExtra(2)));
    pRecord->SetMember(16, SideToCode(builder.GetExtra(11)));
    AppendToMirror(pRecord, *COrderRowRules::MirrorOf(builder.GetResult()));
}

BOOL CXMLParser_efQueryTrade::OnDetailEnd(pugi::xml_node, int nContext, int nRow, int, CRecordBuilder& builder)
{
    auto* pOrder = nContext == kOrders ? m_orderRecords.At<CFutOrderRecord>(nRow) : NULL;
    if (pOrder == NULL)
        return TRUE;
    auto x = [&builder](int nSlot) { return builder.GetDetailExtra(nSlot); };
    auto* pAction = new CFutOrderDetailRecord;
    pAction->SetMember(1, CXMLParser_QueryAll::ActionCode(x(0)));
    CString date;
    CString time;
    if (SplitDateTime(x(1), date, time)) {
        pAction->SetMember(2, date);
        pAction->SetMember(3, time);
    }
    const struct {
        int nMember;
        CString text;
    } members[] = { { 4, x(16) }, { 5, x(15) }, { 6, x(2) }, { 7, x(3) }, { 8, x(4) }, { 9, x(5) }, { 10, x(6) },
        { 11, SideToCode(x(9)) }, { 12, x(7) }, { 13, x(8) }, { 14, x(17) }, { 15, x(10) }, { 16, x(11) },
        { 17, SideToCode(x(12)) }, { 18, x(13) }, { 19, x(14) }, { 20, x(18) }, { 21, x(19) }, { 22, x(20) },
        { 23, x(21) }, { 24, x(22) }, { 25, x(23) }, { 26, x(24) } };
    for (const auto& member : members)
        pAction->SetMember(member.nMember, member.text);
    if (SplitDateTime(x(25), date, time)) {
        pAction->SetMember(29, date);
        pAction->SetMember(30, time);
    }
    pOrder->AddDetail(pAction);
    return TRUE;
}

int CXMLParser_efQueryTrade::CompareRows(const int* pContext, pugi::xml_node first, pugi::xml_node second)
{
    const int nContext = pContext != NULL ? *pContext : -1;
    if (nContext == kOrders)
        return CXMLParser_QueryAll::CompareCreateTimes(first, second);
    if (nContext == kFills)
        return CXMLParser_efMatch::CompareFillTimes(first, second);
    if (nContext == kPositions)
        return CXMLParser_efPosition::ComparePositions(first, second);
    return 0;
}
