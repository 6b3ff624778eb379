#include "connector/XMLParser_eIExecute.h"

#include "connector/OrderRowRules.h"
#include "connector/RecordBuilder.h"

void CXMLParser_eIExecute::ConvertRow(CStringArray& row, const TSAccountList*, CTradeResult* pResult)
{
    CCondOrderRecord* pRecord = COrderRowRules::AppendRecord<CCondOrderRecord>(pResult);
    if (pRecord != NULL) {
        pRecord->SetMember(5, COrderRowRules::Cell(row, 1));
        pRecord->SetMember(21, COrderRowRules::Cell(row, 3));
    }
    if (row.GetSize() > 2)
        row[2] = MarketCodeToText(row[2]);
}

BOOL CXMLParser_eIExecute::OnRowEnd(pugi::xml_node, int, int nRow, CRecordBuilder& builder)
{
    TakeReply<CCondOrderRecord>(builder, nRow, 0, 1, 2);
    return TRUE;
}
