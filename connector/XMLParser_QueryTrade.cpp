#include "connector/XMLParser_QueryTrade.h"

#include "connector/OrderRowRules.h"
#include "connector/RecordBuilder.h"
#include "connector/SplitOddLots.h"
#include "connector/TradeResult.h"
#include "connector/XMLParser_Match.h"
#include "connector/XMLParser_QueryAll.h"
#include "connector/XMLParser_RtPosition.h"
#include "outside/ZKProxy2/include/MirrorMatchRecord.h"
#include "outside/ZKProxy2/include/MirrorOrderActionRecord.h"
#include "outside/ZKProxy2/include/MirrorPositionRecord.h"

#include <cstring>

namespace {

// The reply's Data elements by their Type, which is also the rows' context.
enum { kOrders = 0, kFills = 1, kPositions = 2 };

const FieldMapEntry kOrderMap[] = {
    { "TDate", 1, -1, 0 },
    { "TT", 1, -1, 1 },
    { "StockID", 1, -1, 2 },
    { "BS", 1, -1, 3 },
    { "OT", 1, -1, 4 },
    { "PriceType", 1, -1, 5 },
    { "Price", 1, -1, 6 },
    { "Qoriginal", 1, -1, 7 },
    { "OrderNo", 1, -1, 8 },
    { "IsPreOrder", 1, -1, 9 },
    { "Qmatched", 1, -1, 10 },
    { "Qnext", 1, -1, 11 },
    { "CanCancel", 1, -1, 12 },
    { "CanModify", 1, -1, 13 },
    { "CreateTime", 1, -1, 14 },
    { "State", 1, -1, 15 },
    { "StateMsg", 1, -1, 16 },
    { "Code", 1, -1, 17 },
    { "CodeMsg", 1, -1, 18 },
    { "OID", 1, -1, 19 },
    { "Source", 1, -1, 20 },
    { "AID", 1, -1, 21 },
    { "Qcurrent", 1, -1, 22 },
    { "PayType", 1, -1, 23 },
    { "AvgPrice", 1, -1, 24 },
    { "UpdateTime", 1, -1, 25 },
    { "Closed", 1, -1, 26 },
    { "ConfirmTime", 1, -1, 27 },
    { "PromoteBroker", 1, -1, 28 },
    { "Amt", 1, -1, 29 },
    { "CID", 1, -1, 30 },
    { "CanHigh", 1, -1, 31 },
    { "Cond", 1, -1, 32 },
    { "ROID", 1, -1, 33 },
    { "", 0, -1, -1 },
};

const FieldMapEntry kOrderDetailMap[] = {
    ORDER_ACTION_EXTRAS,
    { "ConfirmTime", 1, -1, 18 },
    { "", 0, -1, -1 },
};

const FieldMapEntry kFillMap[] = {
    { "TDate", 1, -1, 0 },
    { "TT", 1, -1, 1 },
    { "StockID", 1, -1, 2 },
    { "BS", 1, -1, 3 },
    { "OT", 1, -1, 4 },
    { "Price", 1, -1, 5 },
    { "Qmatched", 1, -1, 6 },
    { "OrderNo", 1, -1, 7 },
    { "MatchTime", 1, -1, 8 },
    { "Fee", 1, -1, 9 },
    { "Tax", 1, -1, 10 },
    { "AID", 1, -1, 11 },
    { "OID", 1, -1, 12 },
    { "OMID", 1, -1, 13 },
    { "StockName", 1, -1, 14 },
    { "Source", 1, -1, 15 },
    { "CID", 1, -1, 16 },
    { "", 0, -1, -1 },
};

const FieldMapEntry kPositionMap[] = {
    { "Type", 1, -1, 0 },
    { "StockID", 1, -1, 1 },
    { "StockName", 1, -1, 2 },
    { "Qty0Info1", 1, -1, 3 },
    { "Qty0Info2", 1, -1, 4 },
    { "Qty0Info3", 1, -1, 5 },
    { "Qty0Info4", 1, -1, 6 },
    { "Qty0Info5", 1, -1, 7 },
    { "Qty3Info1", 1, -1, 8 },
    { "Qty3Info2", 1, -1, 9 },
    { "Qty3Info3", 1, -1, 10 },
    { "Qty3Info4", 1, -1, 11 },
    { "Qty3Info5", 1, -1, 12 },
    { "Qty1Info1", 1, -1, 13 },
    { "Qty1Info2", 1, -1, 14 },
    { "Qty1Info3", 1, -1, 15 },
    { "Qty1Info4", 1, -1, 16 },
    { "Qty1Info5", 1, -1, 17 },
    { "Qty2Info1", 1, -1, 18 },
    { "Qty2Info2", 1, -1, 19 },
    { "Qty2Info3", 1, -1, 20 },
    { "Qty2Info4", 1, -1, 21 },
    { "Qty2Info5", 1, -1, 22 },
    { "Cost", 1, -1, 24 },
    { "RefPrice", 1, -1, 25 },
    { "AMT", 1, -1, 26 },
    { "", 0, -1, -1 },
};
} // namespace

CString CXMLParser_QueryTrade::GetPage() const
{
    return "eQueryTrade.aspx";
}

BOOL CXMLParser_QueryTrade::GetKind(int nType, Kind& kind) const
{
    if (nType == kOrders)
        kind = { kOrderMap, kOrderDetailMap, TRUE, -1 };
    else if (nType == kFills)
        kind = { kFillMap, NULL, TRUE, -1 };
    else if (nType == kPositions)
        kind = { kPositionMap, NULL, TRUE, 1 };
    else
        return FALSE;
    return TRUE;
}

void CXMLParser_QueryTrade::OnKindRowEnd(int nType, int nRow, CRecordBuilder& builder)
{
    if (nType == kOrders)
        OrderRowEnd(builder, nRow);
    else if (nType == kFills)
        FillRowEnd(builder);
    else if (nType == kPositions)
        PositionRowEnd(builder);
}

void CXMLParser_QueryTrade::OrderRowEnd(CRecordBuilder& builder, int nRow)
{
    auto x = [&builder](int nExtra) { return builder.GetExtra(nExtra); };
    auto* pRecord = COrderRowRules::AppendRecord<CMirrorOrderStateRecord>(builder.GetResult());
    m_orderRecords.Set(nRow, pRecord);
    pRecord->m_strAccount = x(21);
    pRecord->m_strKind = "0";
    pRecord->m_strTDate = x(0);
    pRecord->m_strTT = x(1);
    pRecord->m_strStockID = x(2);
    pRecord->m_strSide = SideToCode(x(3));
    pRecord->m_strOT = x(4);
    pRecord->m_strPriceType = x(5);
    pRecord->m_strPrice = x(6);
    pRecord->m_strQoriginal = x(7);
    pRecord->m_strOrderNo = x(8);
    pRecord->m_strPreOrder = x(9).CompareNoCase("Y") == 0 ? "1" : "0";
    pRecord->m_strQmatched = x(10);
    pRecord->m_strQreduced = QtyByStateA(x(7), x(11), x(22), x(15));
    pRecord->m_strFlags = YesMask3(x(12), x(13), x(31));
    COrderRowRules::Split18(x(14), pRecord->m_strCreateDate, pRecord->m_strCreateTime, pRecord->m_strCreateTimeMs);
    pRecord->m_strState = x(15);
    pRecord->m_strStateFlag = HighStateFlag(pRecord->m_strState);
    pRecord->m_strStateMsg = x(16);
    pRecord->m_strOID = x(19);
    pRecord->m_strROID = x(33);
    pRecord->m_strSource = x(20);
    pRecord->m_strCID = x(30);
    pRecord->m_strCode = x(17);
    pRecord->m_strCodeMsg = x(18);
    pRecord->m_strQcurrent = x(22);
    pRecord->m_strQremain = Difference(pRecord->m_strQcurrent, pRecord->m_strQmatched);
    pRecord->m_strPayType = x(23);
    pRecord->m_strAvgPrice = x(24);
    COrderRowRules::Split18(x(25), pRecord->m_strUpdateDate, pRecord->m_strUpdateTime, pRecord->m_strUpdateTimeMs);
    pRecord->m_strPromoteBroker = x(28);
    pRecord->m_strAmt = x(29);
    COrderRowRules::Split18(x(27), pRecord->m_strConfirmDate, pRecord->m_strConfirmTime, pRecord->m_strConfirmTimeMs);
    pRecord->m_strCond = PriceTypeToCode(x(32));
}

void CXMLParser_QueryTrade::FillRowEnd(CRecordBuilder& builder) const
{
    auto x = [&builder](int nExtra) { return builder.GetExtra(nExtra); };
    auto* pRecord = COrderRowRules::AppendRecord<CMirrorMatchRecord>(builder.GetResult());
    pRecord->m_strAccount = x(11);
    pRecord->m_strKind = "1";
    const struct {
        int nMember;
        CString text;
    } members[] = { { 5, x(0) }, { 6, x(1) }, { 7, x(2) }, { 8, x(14) }, { 9, SideToCode(x(3)) }, { 10, x(4) },
        { 11, x(5) }, { 12, x(6) }, { 13, Product(x(5), x(6)) }, { 14, x(7) }, { 15, x(0) }, { 16, x(8).Left(6) },
        { 17, x(9) }, { 18, x(10) }, { 19, x(12) }, { 20, x(13) }, { 21, x(15) }, { 22, x(16) },
        { 24, COrderRowRules::MatchTimeMs(x(8)) } };
    for (const auto& member : members)
        pRecord->SetMember(member.nMember, member.text);
}

void CXMLParser_QueryTrade::PositionRowEnd(CRecordBuilder& builder) const
{
    auto* pRecord = new CMirrorPositionRecord;
    pRecord->m_strKind = "2";
    pRecord->m_strType = builder.GetExtra(0);
    pRecord->m_strStockID = builder.GetExtra(1);
    pRecord->m_strStockName = builder.GetExtra(2);
    CXMLParser_RtPosition::FamiliesFromExtras(builder, 3, *pRecord);
    pRecord->m_strText32 = builder.GetExtra(23);
    pRecord->m_strCost = builder.GetExtra(24);
    pRecord->m_strRefPrice = builder.GetExtra(25);
    pRecord->m_strAmount = builder.GetExtra(26);
    SplitOddLots(*this, *pRecord);
    COrderRowRules::MirrorOf(builder.GetResult())->m_records.Add(static_cast<CMirrorRecord*>(pRecord));
}

BOOL CXMLParser_QueryTrade::OnDetailEnd(pugi::xml_node, int nContext, int nRow, int, CRecordBuilder& builder)
{
    // An action belongs to the order of its own row, wherever other kinds
    // put that order in the proxy's list.
    auto* pOrder = nContext == kOrders ? m_orderRecords.At<CMirrorOrderStateRecord>(nRow) : NULL;
    if (pOrder == NULL)
        return TRUE;
    auto x = [&builder](int nExtra) { return builder.GetDetailExtra(nExtra); };
    auto* pAction = new CMirrorOrderActionRecord;
    pAction->SetMember(1, x(0));
    CString date;
    CString time;
    if (SplitDateTime(x(1), date, time)) {
        pAction->SetMember(2, date);
        pAction->SetMember(3, time);
    }
    for (int nMember = 4; nMember <= 19; ++nMember)
        pAction->SetMember(nMember, x(nMember - 2));
    if (SplitDateTime(x(18), date, time)) {
        pAction->SetMember(22, date);
        pAction->SetMember(23, time);
    }
    pOrder->AddDetail(pAction);
    return TRUE;
}

int CXMLParser_QueryTrade::CompareRows(const int* pContext, pugi::xml_node first, pugi::xml_node second)
{
    const int nContext = pContext != NULL ? *pContext : -1;
    if (nContext == kOrders)
        return CXMLParser_QueryAll::CompareCreateTimes(first, second);
    if (nContext == kFills)
        return CXMLParser_Match::CompareMatchTimes(first, second);
    if (nContext == kPositions) {
        const int nOrder = std::strcmp(first.attribute("StockID").value(), second.attribute("StockID").value());
        return nOrder < 0 ? -1 : nOrder > 0 ? 1 : 0;
    }
    return 0;
}
