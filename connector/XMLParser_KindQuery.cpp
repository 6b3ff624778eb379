#include "connector/XMLParser_KindQuery.h"

#include "connector/OrderRowRules.h"
#include "connector/RecordBuilder.h"

#include <cstdlib>

BOOL CXMLParser_KindQuery::ParseData(pugi::xml_node result, CTradeResult* pResult)
{
    CRecordBuilder builder(FALSE);
    builder.SetResult(pResult);
    for (const pugi::xpath_node& selected : result.select_nodes("/Result/Data")) {
        pugi::xml_node data = selected.node();
        const int nType = std::atoi(data.attribute("Type").as_string("-1"));
        Kind kind = {};
        if (!GetKind(nType, kind))
            continue;
        m_orderRecords.Clear();
        builder.SetSort(this, kind.bSort, kind.nSortOrder);
        builder.ParseNode(data, kind.pMap, this, nType, RECORDBUILDER_MODE_RECORDS, kind.pDetailMap);
    }
    return TRUE;
}

BOOL CXMLParser_KindQuery::OnRowEnd(pugi::xml_node, int nContext, int nRow, CRecordBuilder& builder)
{
    if (COrderRowRules::MirrorOf(builder.GetResult()) != NULL)
        OnKindRowEnd(nContext, nRow, builder);
    return TRUE;
}
