#include "connector/XMLParser_IOrderMultiCancel.h"

#include "connector/OrderRowRules.h"
#include "connector/RecordBuilder.h"
#include "outside/ZKProxy2/include/MirrorOrderRecord.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    { "ErrCode", 1, 1, -1 },
    { "ErrMsg", 1, 2, -1 },
    { "IOID", 1, 4, -1 },
    { "Date", 1, 5, -1 },
    { "Mode", 1, -1, ORDER_X_MODE },
    { "", 0, -1, -1 },
};

} // namespace

CXMLParser_IOrderMultiCancel::CXMLParser_IOrderMultiCancel()
    : CXMLParser_ConditionalOrder("eIOrderMultiCancel", kFieldMap)
{
}

void CXMLParser_IOrderMultiCancel::ConvertRow(CStringArray& row, const TSAccountList*, CTradeResult* pResult)
{
    CMirrorOrderRecord* pRecord = AppendRecord(pResult);
    if (pRecord != NULL) {
        pRecord->m_strDate = COrderRowRules::Cell(row, 0);
        pRecord->m_strIOID = COrderRowRules::Cell(row, 2);
    }
    if (row.GetSize() > 1)
        row[1] = KindToLetter(row[1]);
}

BOOL CXMLParser_IOrderMultiCancel::OnRowEnd(pugi::xml_node, int, int nRow, CRecordBuilder& builder)
{
    TakeRowReply<CMirrorOrderRecord>(builder, nRow);
    return TRUE;
}
