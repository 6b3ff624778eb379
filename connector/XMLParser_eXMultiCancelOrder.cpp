#include "connector/XMLParser_eXMultiCancelOrder.h"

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
    { "CID", 1, -1, ORDER_X_CID_CHANGE },
    { "", 0, -1, -1 },
};

// The ODID slot stands where the new orders' CID does.
const int kFutureCIDSlot = FUT_X_CID + 1;

const FieldMapEntry kFutureMap[] = {
    FOREIGN_REPLY_FIELDS,
    { "Type", 1, -1, FUT_X_TYPE },
    FUT_ORDER_REPLY_EXTRAS,
    { "ODID", 1, -1, FUT_X_CID },
    { "CID", 1, -1, kFutureCIDSlot },
    { "", 0, -1, -1 },
};

// A securities cancellation's side and time-in-force cells.
const int kSideCell = 8;
const int kCondCell = 16;

} // namespace

CXMLParser_eXMultiCancelOrder::CXMLParser_eXMultiCancelOrder()
    : CXMLParser_OrderPost("eXMultiCancelOrder", NULL, ORDER_POST_ACCOUNTS)
{
}

void CXMLParser_eXMultiCancelOrder::ConvertRow(CStringArray& row, const TSAccountList* pAccounts,
    CTradeResult* pResult)
{
    switch (CForeignOrderRules::GroupKind(pAccounts)) {
    case FOREIGN_KIND_STOCK:
        if (CMirrorOrderStateRecord* pRecord = CForeignOrderRules::AppendRecord<CMirrorOrderStateRecord>(pResult))
            RecordStockCancel(row, *pRecord);
        CForeignOrderRules::ConvertStockCells(row, kSideCell, kCondCell);
        break;
    case FOREIGN_KIND_FUTURE:
        if (CFutOrderRecord* pRecord = CForeignOrderRules::AppendRecord<CFutOrderRecord>(pResult))
            RecordFutureCancel(row, *pRecord);
        break;
    default:
        break;
    }
}

void CXMLParser_eXMultiCancelOrder::RecordStockCancel(const CStringArray& row, CMirrorOrderStateRecord& record)
{
    record.m_strAccount = COrderRowRules::Cell(row, 0);
    record.m_strTDate = COrderRowRules::Cell(row, 2);
    record.m_strTT = COrderRowRules::Cell(row, 3);
    record.m_strStockID = COrderRowRules::Cell(row, 7);
    record.m_strSide = COrderRowRules::Cell(row, kSideCell);
    record.m_strOT = COrderRowRules::Cell(row, 4);
    record.m_strOrderNo = COrderRowRules::Cell(row, 6);
    record.m_strPreOrder = COrderRowRules::Cell(row, 12);
    record.m_strOID = COrderRowRules::Cell(row, 5);
}

void CXMLParser_eXMultiCancelOrder::RecordFutureCancel(const CStringArray& row, CFutOrderRecord& record) const
{
    record.m_strAccount = COrderRowRules::Cell(row, 0);
    record.m_strTDate = COrderRowRules::Cell(row, 2);
    record.m_strProductType = COrderRowRules::Cell(row, 6);
    record.m_strCommID = CForeignOrderRules::ExtraCell(*this, 1);
    record.m_strCommID2 = CForeignOrderRules::ExtraCell(*this, 2);
    record.m_strOrderType = COrderRowRules::Cell(row, 9);
    record.m_strOrderNo = COrderRowRules::Cell(row, 4);
    record.m_strOID = COrderRowRules::Cell(row, 3);
}

BOOL CXMLParser_eXMultiCancelOrder::ParseData(pugi::xml_node result, CTradeResult* pResult)
{
    return CForeignOrderRules::ParseGroups(result, pResult, kStockMap, kFutureMap, this);
}

BOOL CXMLParser_eXMultiCancelOrder::OnRowEnd(pugi::xml_node, int nContext, int nRow, CRecordBuilder& builder)
{
    if (nContext == FOREIGN_KIND_STOCK) {
        CString type = builder.GetExtra(ORDER_X_TYPE);
        if (type.IsEmpty()) {
            CMirrorOrderStateRecord* pRecord
                = CForeignOrderRules::RecordAt<CMirrorOrderStateRecord>(builder.GetResult(), nRow);
            type = pRecord != NULL && !pRecord->m_strPreOrder.IsEmpty() ? pRecord->m_strPreOrder : CString("0");
        }
        CForeignOrderRules::WriteRow(builder, nContext, type);
        CompleteStockCancel(nRow, builder);
    } else if (nContext == FOREIGN_KIND_FUTURE) {
        CString type = builder.GetExtra(FUT_X_TYPE);
        if (type.IsEmpty()) {
            CFutOrderRecord* pRecord = CForeignOrderRules::RecordAt<CFutOrderRecord>(builder.GetResult(), nRow);
            type = pRecord != NULL ? pRecord->m_strOrderType : CString();
        }
        CForeignOrderRules::WriteRow(builder, nContext, type);
        CompleteFutureCancel(nRow, builder);
    } else {
        return FALSE;
    }
    return TRUE;
}

BOOL CXMLParser_eXMultiCancelOrder::CompleteStockCancel(int nRow, CRecordBuilder& builder)
{
    CMirrorOrderStateRecord* pRecord = CForeignOrderRules::RecordAt<CMirrorOrderStateRecord>(builder.GetResult(), nRow);
    if (pRecord == NULL)
        return FALSE;
    pRecord->ErrCode() = builder.GetField(1);
    pRecord->ErrMsg() = builder.GetField(2);
    if (!CForeignOrderRules::IsAccepted(builder))
        return TRUE;
    TakeStockChange(builder, *pRecord);
    return TRUE;
}

BOOL CXMLParser_eXMultiCancelOrder::CompleteFutureCancel(int nRow, CRecordBuilder& builder)
{
    CFutOrderRecord* pRecord = CForeignOrderRules::RecordAt<CFutOrderRecord>(builder.GetResult(), nRow);
    if (pRecord == NULL)
        return FALSE;
    pRecord->ErrCode() = builder.GetField(1);
    pRecord->ErrMsg() = builder.GetField(2);
    if (!CForeignOrderRules::IsAccepted(builder))
        return TRUE;
    pRecord->m_strMode = builder.GetExtra(FUT_X_MODE);
    CFutOrderRowRules::SplitUpdateTime(builder, *pRecord);
    if (!CFutOrderRowRules::IsModeOne(pRecord->m_strMode))
        return TRUE;
    CFutOrderRowRules::CompleteChangedOrder(builder, *pRecord);
    pRecord->m_strCode = builder.GetExtra(FUT_X_CODE);
    pRecord->m_strCodeMsg = builder.GetExtra(FUT_X_CODEMSG);
    return TRUE;
}
