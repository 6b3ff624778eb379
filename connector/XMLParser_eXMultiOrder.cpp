#include "connector/XMLParser_eXMultiOrder.h"

#include "connector/ForeignOrderRules.h"
#include "connector/FutOrderRowRules.h"
#include "connector/OrderRowRules.h"
#include "connector/RecordBuilder.h"
#include "outside/ZKProxy2/include/FutOrderRecord.h"
#include "outside/ZKProxy2/include/MirrorOrderStateRecord.h"

namespace {

const FieldMapEntry kStockMap[] = {
    FOREIGN_REPLY_FIELDS,
    ORDER_REPLY_EXTRAS,
    { "PromoteBroker", 1, -1, ORDER_X_PROMOTEBROKER },
    { "CID", 1, -1, ORDER_X_CID_NEW },
    { "", 0, -1, -1 },
};

const FieldMapEntry kFutureMap[] = {
    FOREIGN_REPLY_FIELDS,
    { "Type", 1, -1, FUT_X_TYPE },
    FUT_ORDER_REPLY_EXTRAS,
    { "CID", 1, -1, FUT_X_CID },
    { "", 0, -1, -1 },
};

// A futures row opens with the account and a cell of its own.
const int kFutureFirstCell = 2;
const int kFutureCIDCell = 13;

// A securities row: its trade type, side and time-in-force cells.
const int kTradeTypeCell = 2;
const int kSideCell = 4;
const int kCondCell = 13;
// Trade type 5 carries its pay type and promoting broker.
const char kPromotedTradeType[] = "5";

} // namespace

CXMLParser_eXMultiOrder::CXMLParser_eXMultiOrder()
    : CXMLParser_OrderPost("eXMultiOrder", NULL, ORDER_POST_ACCOUNTS)
{
}

void CXMLParser_eXMultiOrder::ConvertRow(CStringArray& row, const TSAccountList* pAccounts, CTradeResult* pResult)
{
    switch (CForeignOrderRules::GroupKind(pAccounts)) {
    case FOREIGN_KIND_STOCK:
        if (CMirrorOrderStateRecord* pRecord = CForeignOrderRules::AppendRecord<CMirrorOrderStateRecord>(pResult))
            RecordStockOrder(row, *pRecord);
        CForeignOrderRules::ConvertStockCells(row, kSideCell, kCondCell);
        break;
    case FOREIGN_KIND_FUTURE:
        if (CFutOrderRecord* pRecord = CForeignOrderRules::AppendRecord<CFutOrderRecord>(pResult))
            RecordFutureOrder(row, *pRecord);
        CFutOrderRowRules::ConvertNewOrder(row, kFutureFirstCell);
        break;
    default:
        break;
    }
}

void CXMLParser_eXMultiOrder::RecordStockOrder(const CStringArray& row, CMirrorOrderStateRecord& record) const
{
    record.m_strAccount = COrderRowRules::Cell(row, 0);
    record.m_strTT = COrderRowRules::Cell(row, kTradeTypeCell);
    record.m_strStockID = COrderRowRules::Cell(row, 5);
    record.m_strSide = COrderRowRules::Cell(row, kSideCell);
    record.m_strOT = COrderRowRules::Cell(row, 3);
    record.m_strPriceType = COrderRowRules::Cell(row, 7);
    record.m_strPrice = COrderRowRules::Cell(row, 8);
    record.m_strQoriginal = COrderRowRules::Shares(*this, COrderRowRules::Cell(row, 6), record);
    record.m_strCID = COrderRowRules::Cell(row, 10);
    if (COrderRowRules::Cell(row, kTradeTypeCell) == kPromotedTradeType) {
        record.m_strPayType = COrderRowRules::Cell(row, 12);
        record.m_strPromoteBroker = COrderRowRules::Cell(row, 11);
    }
    if (row.GetSize() > kCondCell)
        record.m_strCond = row[kCondCell];
}

void CXMLParser_eXMultiOrder::RecordFutureOrder(const CStringArray& row, CFutOrderRecord& record)
{
    record.m_strAccount = COrderRowRules::Cell(row, 0);
    CFutOrderRowRules::RecordNewOrder(row, kFutureFirstCell, record);
    record.m_strCID = COrderRowRules::Cell(row, kFutureCIDCell);
}

BOOL CXMLParser_eXMultiOrder::ParseData(pugi::xml_node result, CTradeResult* pResult)
{
    return CForeignOrderRules::ParseGroups(result, pResult, kStockMap, kFutureMap, this);
}

BOOL CXMLParser_eXMultiOrder::OnRowEnd(pugi::xml_node, int nContext, int nRow, CRecordBuilder& builder)
{
    if (nContext == FOREIGN_KIND_STOCK) {
        CForeignOrderRules::WriteRow(builder, nContext, COrderRowRules::PreOrder(builder));
        CompleteStockOrder(nRow, builder);
    } else if (nContext == FOREIGN_KIND_FUTURE) {
        CForeignOrderRules::WriteRow(builder, nContext, CFutOrderRowRules::OrderType(builder));
        CompleteFutureOrder(nRow, builder);
    } else {
        return FALSE;
    }
    return TRUE;
}

BOOL CXMLParser_eXMultiOrder::CompleteStockOrder(int nRow, CRecordBuilder& builder)
{
    CMirrorOrderStateRecord* pRecord = CForeignOrderRules::RecordAt<CMirrorOrderStateRecord>(builder.GetResult(), nRow);
    if (pRecord == NULL)
        return FALSE;
    BOOL bAccepted = CForeignOrderRules::IsAccepted(builder);
    CString reduced;
    CString remain;
    BOOL bModeOne = BatchQuantities(builder, bAccepted, reduced, remain);
    pRecord->ErrCode() = builder.GetField(1);
    pRecord->ErrMsg() = builder.GetField(2);
    if (!bAccepted)
        return TRUE;
    CString created = builder.GetExtra(ORDER_X_CREATETIME);
    TakeBatchOrder(builder, *pRecord);
    COrderRowRules::Split18(created, pRecord->m_strCreateDate, pRecord->m_strCreateTime, pRecord->m_strCreateTimeMs);
    if (!bModeOne)
        return TRUE;

    COrderRowRules::CompleteNewOrder(builder, reduced, remain, *pRecord);
    return TRUE;
}

BOOL CXMLParser_eXMultiOrder::CompleteFutureOrder(int nRow, CRecordBuilder& builder)
{
    CFutOrderRecord* pRecord = CForeignOrderRules::RecordAt<CFutOrderRecord>(builder.GetResult(), nRow);
    if (pRecord == NULL)
        return FALSE;
    CFutOrderRowRules::CompleteBatchOrder(builder, TRUE, *pRecord);
    return TRUE;
}
