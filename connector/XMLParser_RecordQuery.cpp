#include "connector/XMLParser_RecordQuery.h"

#include "connector/RecordBuilder.h"
#include "connector/TradeResult.h"

BOOL CXMLParser_RecordQuery::ParseData(pugi::xml_node result, CTradeResult* pResult)
{
    CRecordBuilder builder(TRUE);
    builder.SetResult(pResult);
    if (m_nSortOrder != 0)
        builder.SetSort(this, TRUE, m_nSortOrder);
    if (!builder.Parse(result, m_pMap, this, RECORDBUILDER_MODE_RECORDS, m_pDetailMap))
        return FALSE;
    pResult->SetRawRecords(builder.GetText());
    return TRUE;
}

BOOL CXMLParser_RecordQuery::OnRowEnd(pugi::xml_node, int, int, CRecordBuilder& builder)
{
    if (m_nSideField >= 0)
        builder.SetField(m_nSideField, SideToCode(builder.GetExtra(0)));
    return TRUE;
}
