/*
 * Rewrites the side cell of a request row in place, then reads the reply through
 * COrderRowRules::ParseOrderReply. ParseData passes this object along as the parser, and OnRowEnd
 * puts the row's mode into field 4.
 */
#include "connector/HKOrderRequest.h"

#include "connector/OrderRowRules.h"
#include "connector/RecordBuilder.h"

void CHKOrderRequest::ConvertRow(CStringArray& row, const TSAccountList*, CTradeResult*)
{
    // A row too short to have the side cell is left unchanged.
    if (row.GetSize() > m_nSideCell)
        row[m_nSideCell] = CodeToSide(row[m_nSideCell]);
}

BOOL CHKOrderRequest::ParseData(pugi::xml_node result, CTradeResult* pResult)
{
    return COrderRowRules::ParseOrderReply(result, pResult, m_pMap, this);
}

BOOL CHKOrderRequest::OnRowEnd(pugi::xml_node, int, int, CRecordBuilder& builder)
{
    builder.SetField(4, COrderRowRules::ModeOrZero(builder));
    return TRUE;
}
