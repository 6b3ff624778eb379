#include "connector/XMLParser_IExecute.h"

#include "connector/OrderRowRules.h"
#include "connector/RecordBuilder.h"
#include "outside/ZKProxy2/include/MirrorOrderRecord.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    CONDITIONAL_ORDER_REPLY,
    { "", 0, -1, -1 },
};

} // namespace

CXMLParser_IExecute::CXMLParser_IExecute() : CXMLParser_ConditionalOrder("eIExecute", kFieldMap) {}

void CXMLParser_IExecute::ConvertRow(CStringArray& row, const TSAccountList*, CTradeResult* pResult)
{
    CMirrorOrderRecord* pRecord = AppendRecord(pResult);
    if (pRecord != NULL) {
        pRecord->m_strDate = COrderRowRules::Cell(row, 1);
        pRecord->m_strIOID = COrderRowRules::Cell(row, 3);
    }
    if (row.GetSize() > 2)
        row[2] = KindToLetter(row[2]);
}

BOOL CXMLParser_IExecute::OnRowEnd(pugi::xml_node, int, int nRow, CRecordBuilder& builder)
{
    TakeReply(builder, nRow, 0, 1, 2);
    return TRUE;
}
