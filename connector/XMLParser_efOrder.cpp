#include "connector/XMLParser_efOrder.h"

#include "connector/FutOrderRowRules.h"
#include "connector/NewOrderCheck.h"
#include "connector/OrderRowRules.h"
#include "connector/RecordBuilder.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    ORDER_POST_REPLY_FIELDS,
    { "Type", 1, -1, FUT_X_TYPE },
    FUT_ORDER_REPLY_EXTRAS,
    { "CID", 1, -1, FUT_X_CID },
    { "", 0, -1, -1 },
};

// The row's cells from the product type on; cell 0 is the account.
const int kFirstCell = 1;
const int kClientIdCell = 12;

const NewOrderCells kNewOrderCells = { -1, 2, 9, 6, 4, 5 };

} // namespace

CXMLParser_efOrder::CXMLParser_efOrder()
    : CXMLParser_OrderPost("efOrder", kFieldMap, ORDER_POST_SINGLE)
{
}

CString CXMLParser_efOrder::RefuseRow(const CStringArray& row) const
{
    return CNewOrderCheck::Refusal(*this, row, kNewOrderCells);
}

void CXMLParser_efOrder::ConvertRow(CStringArray& row, const TSAccountList* pAccounts, CTradeResult* pResult)
{
    RecordOrder(row, pAccounts, pResult);
    CFutOrderRowRules::ConvertNewOrder(row, kFirstCell);
}

void CXMLParser_efOrder::RecordOrder(const CStringArray& row, const TSAccountList* pAccounts,
    CTradeResult* pResult) const
{
    CFutOrderRecord* pRecord = COrderRowRules::AppendRecord<CFutOrderRecord>(pResult);
    if (pRecord == NULL)
        return;
    pRecord->m_strAccount = COrderRowRules::FirstAccount(pAccounts);
    CFutOrderRowRules::RecordNewOrder(row, kFirstCell, *pRecord);
    pRecord->m_strCID = COrderRowRules::Cell(row, kClientIdCell);
}

BOOL CXMLParser_efOrder::OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder)
{
    builder.SetField(0, CFutOrderRowRules::OrderType(builder));
    WriteFutureOutcome(builder, 4);
    CompleteOrder(nRow, builder);
    return TRUE;
}

BOOL CXMLParser_efOrder::CompleteOrder(int nRow, CRecordBuilder& builder) const
{
    CFutOrderRecord* pRecord = COrderRowRules::RecordAt<CFutOrderRecord>(builder.GetResult(), nRow);
    if (pRecord == NULL)
        return FALSE;
    CString mode = builder.GetExtra(FUT_X_MODE);
    // First, as a quantity that does not fit refuses the whole reply before the record changes.
    if (CFutOrderRowRules::IsModeOne(mode)) {
        CString reduced = QtyByStateB(builder.GetExtra(FUT_X_QORIGINAL), builder.GetExtra(FUT_X_QCURRENT),
            builder.GetExtra(FUT_X_STATE));
        CFutOrderRowRules::CompleteNewOrder(builder, reduced, *pRecord);
        pRecord->m_strOffset = builder.GetExtra(FUT_X_OFFSET);
    }
    pRecord->m_strMode = mode;
    pRecord->m_strOrderType = builder.GetField(0);
    pRecord->m_strOrderNo = builder.GetField(1);
    pRecord->m_strTDate = builder.GetField(2);
    pRecord->m_strOID = builder.GetField(3);
    CFutOrderRowRules::SplitCreateTime(builder, *pRecord);
    return TRUE;
}
