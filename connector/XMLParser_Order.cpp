#include "connector/XMLParser_Order.h"

#include "connector/NewOrderCheck.h"
#include "connector/OrderRowRules.h"
#include "connector/RecordBuilder.h"
#include "connector/TradeResult.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    ORDER_POST_REPLY_FIELDS,
    { "ROID", 1, 8, -1 },
    ORDER_REPLY_EXTRAS,
    { "PromoteBroker", 1, -1, 26 },
    { "CID", 1, -1, 27 },
    { "", 0, -1, -1 },
};

const NewOrderCells kNewOrderCells = { 1, 4, -1, 5, 6, 7 };

} // namespace

CXMLParser_Order::CXMLParser_Order()
    : CXMLParser_OrderPost("eOrder", kFieldMap, ORDER_POST_SINGLE)
{
}

CString CXMLParser_Order::RefuseRow(const CStringArray& row) const
{
    return CNewOrderCheck::Refusal(*this, row, kNewOrderCells);
}

void CXMLParser_Order::ConvertRow(CStringArray& row, const TSAccountList* pAccounts, CTradeResult* pResult)
{
    CacheOrder(row, pAccounts, pResult);
    if (row.GetSize() > 3)
        row[3] = CodeToSide(row[3]);
    if (row.GetSize() > 12)
        row[12] = CodeToPriceType(row[12]);
}

void CXMLParser_Order::CacheOrder(const CStringArray& row, const TSAccountList* pAccounts, CTradeResult* pResult) const
{
    CMirrorOrderStateRecord* pRecord = COrderRowRules::AppendRecord(pResult);
    if (pRecord == NULL)
        return;
    pRecord->m_strAccount = COrderRowRules::FirstAccount(pAccounts);
    pRecord->m_strTT = COrderRowRules::Cell(row, 1);
    pRecord->m_strStockID = COrderRowRules::Cell(row, 4);
    pRecord->m_strSide = COrderRowRules::Cell(row, 3);
    pRecord->m_strOT = COrderRowRules::Cell(row, 2);
    pRecord->m_strPriceType = COrderRowRules::Cell(row, 6);
    pRecord->m_strPrice = COrderRowRules::Cell(row, 7);
    pRecord->m_strQoriginal = COrderRowRules::Shares(*this, COrderRowRules::Cell(row, 5), *pRecord);
    pRecord->m_strCID = COrderRowRules::Cell(row, 9);
    if (COrderRowRules::IsNumber(pRecord->m_strTT, 5)) {
        pRecord->m_strPayType = COrderRowRules::Cell(row, 11);
        pRecord->m_strPromoteBroker = COrderRowRules::Cell(row, 10);
    } else if (row.GetSize() > 12) {
        pRecord->m_strCond = COrderRowRules::Cell(row, 12);
    }
}

BOOL CXMLParser_Order::OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder)
{
    builder.SetField(0, COrderRowRules::PreOrder(builder));
    WriteStockOutcome(builder, 4);
    UpdateCachedOrder(nRow, builder);
    return TRUE;
}

BOOL CXMLParser_Order::UpdateCachedOrder(int nRow, CRecordBuilder& builder) const
{
    CMirrorOrderStateRecord* pRecord = COrderRowRules::RecordAt(builder.GetResult(), nRow);
    if (pRecord == NULL)
        return FALSE;
    // Worked out before the record changes, as a quantity that does not fit refuses the whole reply.
    BOOL bModeOne = COrderRowRules::IsNumber(builder.GetExtra(ORDER_X_MODE), 1);
    CString reduced;
    CString remain;
    if (bModeOne) {
        reduced = QtyByStateA(builder.GetExtra(ORDER_X_QORIGINAL), builder.GetExtra(ORDER_X_QNEXT),
            builder.GetExtra(ORDER_X_QCURRENT), builder.GetExtra(ORDER_X_STATE));
        remain = Difference(builder.GetExtra(ORDER_X_QCURRENT), builder.GetExtra(ORDER_X_QMATCHED));
    }
    pRecord->m_strMode = builder.GetExtra(ORDER_X_MODE);
    pRecord->m_strPreOrder = builder.GetField(0);
    pRecord->m_strOrderNo = builder.GetField(1);
    pRecord->m_strTDate = builder.GetField(2);
    pRecord->m_strOID = builder.GetField(3);
    pRecord->m_strROID = builder.GetField(8);
    CString created = builder.GetExtra(ORDER_X_CREATETIME);
    COrderRowRules::Split18(created, pRecord->m_strCreateDate, pRecord->m_strCreateTime, pRecord->m_strCreateTimeMs);
    if (!bModeOne)
        return TRUE;

    COrderRowRules::CompleteNewOrder(builder, reduced, remain, *pRecord);
    return TRUE;
}
