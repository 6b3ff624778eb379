#include "connector/XMLParser_eHKQueryHisOrder.h"

#include "connector/HKOrderRows.h"
#include "connector/RecordBuilder.h"

namespace {

enum {
    kQnext = 3,
    kQcurrent = 4,
};

const FieldMapEntry kFieldMap[] = {
    HK_ORDER_ROW_FIELDS,
    { "Source", 1, 11, -1 },
    { "OID", 1, 15, -1 },
    { "Session", 1, 16, -1 },
    { "CodeMsg", 1, 17, -1 },
    { "Source", 1, 18, -1 },
    { "Currency", 1, 19, -1 },
    { "StateMsg", 1, 20, -1 },
    { "Code", 1, 21, -1 },
    HK_ORDER_ROW_EXTRAS,
    { "Qcurrent", 1, -1, kQcurrent },
    { "LastStatus", 1, -1, 5 },
    { "UpdateTime", 1, -1, 8 },
    { "Closed", 1, -1, 9 },
    { "ConfirmTime", 1, -1, 10 },
    { "", 0, -1, -1 },
};

} // namespace

CXMLParser_eHKQueryHisOrder::CXMLParser_eHKQueryHisOrder() : CXMLParser_RecordQuery(kFieldMap, 3) {}

CString CXMLParser_eHKQueryHisOrder::GetPage() const
{
    return "eHKQueryHisOrder.aspx";
}

void CXMLParser_eHKQueryHisOrder::ConvertRow(CStringArray& row, const TSAccountList*, CTradeResult*)
{
    if (row.GetSize() < 3)
        return;
    row[2] = row[1];
    row[1] = row[0];
    row[0] = "0";
}

BOOL CXMLParser_eHKQueryHisOrder::OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder)
{
    CXMLParser_RecordQuery::OnRowEnd(row, nContext, nRow, builder);
    CHKOrderRows::SetMatched(builder);
    builder.SetField(10, QtyByStateA(builder.GetField(7), builder.GetExtra(kQnext), builder.GetExtra(kQcurrent),
        builder.GetExtra(HK_ORDER_X_STATE)));
    CHKOrderRows::SetCreateTimeAndState(builder);
    return TRUE;
}
