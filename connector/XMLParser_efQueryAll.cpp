#include "connector/XMLParser_efQueryAll.h"

#include "connector/MirrorAppend.h"
#include "connector/OrderRowRules.h"
#include "connector/RecordBuilder.h"
#include "connector/SplitFields.h"
#include "connector/TradeResult.h"
#include "connector/XMLParser_QueryAll.h"
#include "outside/ZKProxy2/include/FutOrderDetailRecord.h"
#include "outside/ZKProxy2/include/FutOrderRecord.h"
#include "outside/ZKProxy2/include/MirrorResult.h"

#include <cstdlib>

namespace {

// Row slots.
enum {
    kXSide = 0, kXSide2 = 1, kXCreateTime = 2, kXCond = 3, kXState = 4, kXPreOrder = 5, kXUpdateTime = 6,
    kXCanCancel = 7, kXCanModify = 8, kXConfirmTime = 9, kXOrgCond = 10,
};

const FieldMapEntry kFieldMap[] = {
    { "TDate", 1, 0, -1 },
    { "AID", 1, 1, -1 },
    { "OID", 1, 2, -1 },
    { "OrderNo", 1, 3, -1 },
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
    { "StateMsg", 1, 22, -1 },
    { "Source", 1, 23, -1 },
    { "AvgPrice", 1, 24, -1 },
    { "CodeMsg", 1, 30, -1 },
    { "Code", 1, 31, -1 },
    { "Amt", 1, 32, -1 },
    { "CID", 1, 33, -1 },
    { "OrgPrice", 1, 36, -1 },
    { "OrgPriceType", 1, 37, -1 },
    { "BS", 1, -1, kXSide },
    { "BS2", 1, -1, kXSide2 },
    { "CreateTime", 1, -1, kXCreateTime },
    { "Cond", 1, -1, kXCond },
    { "State", 1, -1, kXState },
    { "IsPreOrder", 1, -1, kXPreOrder },
    { "UpdateTime", 1, -1, kXUpdateTime },
    { "CanCancel", 1, -1, kXCanCancel },
    { "CanModify", 1, -1, kXCanModify },
    { "ConfirmTime", 1, -1, kXConfirmTime },
    { "OrgCond", 1, -1, kXOrgCond },
    { "", 0, -1, -1 },
};

// Detail slots.
enum {
    kDAction = 0, kDCreateTime = 1, kDODID = 2, kDTDate = 3, kDProductType = 4, kDCommID = 5, kDCommName = 6,
    kDSide = 7, kDCommID2 = 8, kDCommName2 = 9, kDSide2 = 10, kDOffset = 11, kDOrderNo = 12, kDMatchTime = 13,
    kDFee = 14, kDTax = 15, kDOID = 16, kDOMID = 17, kDConfirmTime = 18, kDCond = 19,
};

const FieldMapEntry kDetailMap[] = {
    { "Qcancel", 1, 3, -1 },
    { "Qcurrent", 1, 4, -1 },
    { "PriceMatch", 1, 5, -1 },
    { "QtyMatch", 1, 6, -1 },
    { "PriceMatch2", 1, 7, -1 },
    { "QtyMatch2", 1, 8, -1 },
    { "Currency", 1, 9, -1 },
    { "CID", 1, 10, -1 },
    { "Source", 1, 11, -1 },
    { "PriceBefore", 1, 14, -1 },
    { "PriceAfter", 1, 15, -1 },
    { "PriceType", 1, 16, -1 },
    { "Action", 1, -1, kDAction },
    { "CreateTime", 1, -1, kDCreateTime },
    { "ODID", 1, -1, kDODID },
    { "TDate", 1, -1, kDTDate },
    { "ProductType", 1, -1, kDProductType },
    { "CommID", 1, -1, kDCommID },
    { "CommName", 1, -1, kDCommName },
    { "BS", 1, -1, kDSide },
    { "CommID2", 1, -1, kDCommID2 },
    { "CommName2", 1, -1, kDCommName2 },
    { "BS2", 1, -1, kDSide2 },
    { "Offset", 1, -1, kDOffset },
    { "OrderNo", 1, -1, kDOrderNo },
    { "MatchTime", 1, -1, kDMatchTime },
    { "Fee", 1, -1, kDFee },
    { "Tax", 1, -1, kDTax },
    { "OID", 1, -1, kDOID },
    { "OMID", 1, -1, kDOMID },
    { "ConfirmTime", 1, -1, kDConfirmTime },
    { "Cond", 1, -1, kDCond },
    { "", 0, -1, -1 },
};


CString PreOrderFlag(const CString& text)
{
    return text.CompareNoCase("Y") == 0 ? "1" : "0";
}

} // namespace

// Newest first.
CXMLParser_efQueryAll::CXMLParser_efQueryAll() : CXMLParser_RecordQuery(kFieldMap, -1, -1, kDetailMap) {}

CString CXMLParser_efQueryAll::GetPage() const
{
    return "efQueryAll.aspx";
}

CString CXMLParser_efQueryAll::GetApiName() const
{
    return "efQueryAll";
}

void CXMLParser_efQueryAll::ConvertRow(CStringArray& row, const TSAccountList*, CTradeResult*)
{
    if (row.GetSize() > 0)
        row.RemoveAt(0);
}

BOOL CXMLParser_efQueryAll::OnRowEnd(pugi::xml_node, int, int nRow, CRecordBuilder& builder)
{
    auto set = [&builder](int nField, const CString& text) { builder.SetField(nField, text); };
    const CString state = builder.GetExtra(kXState);
    set(7, SideToCode(builder.GetExtra(kXSide)));
    set(10, SideToCode(builder.GetExtra(kXSide2)));
    SplitFields15(builder.GetExtra(kXCreateTime), set, 13, 14, false);
    set(15, PriceTypeToCode(builder.GetExtra(kXCond)));
    set(21, HighStateFlag(state));
    set(25, PreOrderFlag(builder.GetExtra(kXPreOrder)));
    set(20, QtyByStateB(builder.GetField(17), builder.GetField(18), state));
    SplitFields15(builder.GetExtra(kXUpdateTime), set, 26, 27, false);
    set(28, YesMask2(builder.GetExtra(kXCanCancel), builder.GetExtra(kXCanModify)));
    set(29, builder.GetField(3));
    SplitFields15(builder.GetExtra(kXConfirmTime), set, 34, 35, true);
    set(38, PriceTypeToCode(builder.GetExtra(kXOrgCond)));
    MirrorResult* pMirror = COrderRowRules::MirrorOf(builder.GetResult());
    if (pMirror == NULL)
        return TRUE;
    auto* pRecord = new CFutOrderRecord;
    CFutOrderRecord& record = *pRecord;
    auto F = [&builder](int nField) { return builder.GetField(nField); };
    record.m_strAccount = F(1);
    record.m_strTDate = F(0);
    record.m_strProductType = F(4);
    record.m_strCommID = F(5);
    record.m_strCommName = F(6);
    record.m_strSide = F(7);
    record.m_strPriceType = F(11);
    record.m_strPrice = F(12);
    record.m_strQoriginal = F(17);
    record.m_strOffset = F(16);
    record.m_strCond = F(15);
    record.m_strCommID2 = F(8);
    record.m_strCommName2 = F(9);
    record.m_strSide2 = F(10);
    record.m_strOrderType = F(25);
    record.m_strOrderNo = F(3);
    record.m_strQmatched = F(19);
    record.m_strQreduced = F(20);
    record.m_strFlags = F(28);
    record.m_strCreateDate = F(13);
    record.m_strCreateTime = F(14);
    record.m_strStateFlag = F(21);
    record.m_strState = state;
    record.m_strStateMsg = F(22);
    record.m_strOID = F(2);
    record.m_strSource = F(23);
    record.m_strCID = F(33);
    record.m_strQcurrent = F(18);
    record.m_strQremain.Format("%d", std::atoi(F(18)) - std::atoi(F(19)));
    record.m_strAvgPrice = F(24);
    record.m_strUpdateDate = F(26);
    record.m_strUpdateTime = F(27);
    record.m_strCode = F(31);
    record.m_strCodeMsg = F(30);
    record.m_strAmount = F(32);
    record.m_strConfirmDate = F(34);
    record.m_strConfirmTime = F(35);
    record.m_strUnused45 = F(36);
    record.m_strUnused46 = F(37);
    record.m_strUnused47 = F(38);
    m_orderRecords.Set(nRow, pRecord);
    AppendToMirror(pRecord, *pMirror);
    return TRUE;
}

BOOL CXMLParser_efQueryAll::OnDetailEnd(pugi::xml_node, int, int nRow, int, CRecordBuilder& builder)
{
    WriteActionFields(builder);
    // An action belongs to the order of its own row, wherever that order
    // stands in the proxy's list.
    auto* pOrder = m_orderRecords.At<CFutOrderRecord>(nRow);
    if (pOrder == NULL)
        return TRUE;
    auto D = [&builder](int nField) { return builder.GetDetailField(nField); };
    auto X = [&builder](int nSlot) { return builder.GetDetailExtra(nSlot); };
    auto* pDetail = new CFutOrderDetailRecord;
    const CString members[] = { D(0), D(1), D(2), D(3), D(4), X(kDODID), X(kDTDate), X(kDProductType), X(kDCommID),
        X(kDCommName), SideToCode(X(kDSide)), D(5), D(6), X(kDOffset), X(kDCommID2), X(kDCommName2),
        SideToCode(X(kDSide2)), D(7), D(8), X(kDOrderNo), X(kDMatchTime), X(kDFee), X(kDTax), D(9), X(kDOID),
        X(kDOMID), D(10), D(11), D(12), D(13), D(14), D(15), D(16), D(17) };
    for (int i = 0; i < static_cast<int>(sizeof members / sizeof members[0]); ++i)
        pDetail->SetMember(i + 1, members[i]);
    pOrder->AddDetail(pDetail);
    return TRUE;
}

const FieldMapEntry* CXMLParser_efQueryAll::ActionMap()
{
    return kDetailMap;
}

void CXMLParser_efQueryAll::WriteActionFields(CRecordBuilder& builder)
{
    auto set = [&builder](int nField, const CString& text) { builder.SetDetailField(nField, text); };
    set(0, CXMLParser_QueryAll::ActionCode(builder.GetDetailExtra(kDAction)));
    SplitFields15(builder.GetDetailExtra(kDCreateTime), set, 1, 2, false);
    SplitFields15(builder.GetDetailExtra(kDConfirmTime), set, 12, 13, true);
    set(17, PriceTypeToCode(builder.GetDetailExtra(kDCond)));
}

int CXMLParser_efQueryAll::CompareRows(const int*, pugi::xml_node first, pugi::xml_node second)
{
    return CXMLParser_QueryAll::CompareCreateTimes(first, second);
}
