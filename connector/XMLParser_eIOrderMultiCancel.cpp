#include "connector/XMLParser_eIOrderMultiCancel.h"

#include "connector/OrderRowRules.h"
#include "connector/RecordBuilder.h"

void CXMLParser_eIOrderMultiCancel::ConvertRow(CStringArray& row, const TSAccountList*, CTradeResult* pResult)
{
    CCondOrderRecord* pRecord = COrderRowRules::AppendRecord<CCondOrderRecord>(pResult);
    if (pRecord != NULL) {
        pRecord->SetMember(5, COrderRowRules::Cell(row, 0));
        pRecord->SetMember(21, COrderRowRules::Cell(row, 2));
    }
    if (row.GetSize() > 1)
        row[1] = MarketCodeToText(row[1]);
}

BOOL CXMLParser_eIOrderMultiCancel::OnRowEnd(pugi::xml_node, int, int nRow, CRecordBuilder& builder)
{
    TakeRowReply<CCondOrderRecord>(builder, nRow);
    return TRUE;
}
