#include "connector/XMLParser_IOrderSet.h"

#include "connector/OrderRowRules.h"
#include "connector/RecordBuilder.h"
#include "outside/ZKProxy2/include/MirrorOrderRecord.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    CONDITIONAL_ORDER_REPLY,
    { "IsPreOrder", 1, -1, 1 },
    { "UpdateTime", 1, -1, 2 },
    { "Type", 1, -1, 3 },
    { "CreateTime", 1, -1, 4 },
    { "TT", 1, -1, 5 },
    { "OT", 1, -1, 6 },
    { "Closed", 1, -1, 7 },
    { "BS", 1, -1, 8 },
    { "StockID", 1, -1, 9 },
    { "Qoriginal", 1, -1, 10 },
    { "Price", 1, -1, 11 },
    { "PriceType", 1, -1, 12 },
    { "Qcurrent", 1, -1, 13 },
    { "Qnext", 1, -1, 14 },
    { "Qmatched", 1, -1, 15 },
    { "ConfirmTime", 1, -1, 16 },
    { "Code", 1, -1, 17 },
    { "CodeMsg", 1, -1, 18 },
    { "CanCancel", 1, -1, 19 },
    { "CanExecute", 1, -1, 20 },
    { "Source", 1, -1, 21 },
    { "PayType", 1, -1, 22 },
    { "AvgPrice", 1, -1, 23 },
    { "State", 1, -1, 24 },
    { "StateMsg", 1, -1, 25 },
    { "PromoteBroker", 1, -1, 26 },
    { "CanSuspend", 1, -1, 27 },
    { "TTime", 1, -1, 28 },
    { "ReachType", 1, -1, 29 },
    { "ComparePrice", 1, -1, 30 },
    { "CompareQty", 1, -1, 31 },
    { "TQty", 1, -1, 32 },
    { "TSec", 1, -1, 33 },
    { "Exch", 1, -1, 34 },
    { "", 0, -1, -1 },
};

} // namespace

CXMLParser_IOrderSet::CXMLParser_IOrderSet() : CXMLParser_ConditionalOrder("eIOrderSet", kFieldMap) {}

void CXMLParser_IOrderSet::ConvertRow(CStringArray& row, const TSAccountList* pAccounts, CTradeResult* pResult)
{
    auto cell = [&row](int nIndex) { return COrderRowRules::Cell(row, nIndex); };
    CMirrorOrderRecord* pRecord = AppendRecord(pResult);
    if (pRecord != NULL) {
        pRecord->m_strAccount = COrderRowRules::FirstAccount(pAccounts);
        pRecord->m_strFromDate = cell(0);
        pRecord->m_strEndDate = cell(1);
        pRecord->m_strTT = cell(2);
        pRecord->m_strOT = cell(3);
        pRecord->m_strBS = cell(4);
        pRecord->m_strStockID = cell(5);
        pRecord->m_strQoriginal = COrderRowRules::CountsLots(pRecord->m_strTT)
            ? QuantityText(static_cast<long long>(ReadQuantity(cell(6)))
                * COrderRowRules::SharesPerUnit(*this, pRecord->m_strTT, pRecord->m_strStockID))
            : cell(6);
        if (COrderRowRules::IsNumber(pRecord->m_strTT, 5))
            pRecord->m_strPayType = cell(11);
        CString* const trigger[] = { &pRecord->m_strTTime, &pRecord->m_strReachType, &pRecord->m_strComparePrice,
            &pRecord->m_strCompareQty, &pRecord->m_strTQty, &pRecord->m_strTSec, &pRecord->m_strExch };
        for (int i = 0; i < 7; ++i)
            *trigger[i] = cell(12 + i);
    }
    if (row.GetSize() > 4)
        row[4] = CodeToSide(row[4]);
}

BOOL CXMLParser_IOrderSet::OnRowEnd(pugi::xml_node, int, int nRow, CRecordBuilder& builder)
{
    TakeReply(builder, nRow, 0, 1, 2);
    return TRUE;
}
