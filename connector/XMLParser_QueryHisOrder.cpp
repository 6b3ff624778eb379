#include "connector/XMLParser_QueryHisOrder.h"

#include "connector/RecordBuilder.h"
#include "connector/SplitFields.h"
#include "connector/XMLParser_QueryAll.h"


namespace {

const FieldMapEntry kFieldMap[] = {
    { "TDate", 1, 0, -1 },
    SECURITIES_ORDER_FIELDS,
    { "OrderNo", 1, 8, -1 },
    { "Qmatched", 1, 9, -1 },
    { "Source", 1, 11, -1 },
    { "StateMsg", 1, 15, -1 },
    { "MatchPrice", 1, 16, -1 },
    { "CodeMsg", 1, 17, -1 },
    { "Code", 1, 18, -1 },
    { "PayType", 1, 19, -1 },
    { "CreateTime", 1, -1, 0 },
    { "BS", 1, -1, 1 },
    { "Qcurrent", 1, -1, 2 },
    { "State", 1, -1, 3 },
    { "", 0, -1, -1 },
};

} // namespace

// Newest first.
CXMLParser_QueryHisOrder::CXMLParser_QueryHisOrder() : CXMLParser_RecordQuery(kFieldMap, -1, -1) {}

CString CXMLParser_QueryHisOrder::GetPage() const
{
    return "eQueryHisOrder.aspx";
}

CString CXMLParser_QueryHisOrder::GetApiName() const
{
    return "eQueryHisOrder";
}

BOOL CXMLParser_QueryHisOrder::OnRowEnd(pugi::xml_node, int, int, CRecordBuilder& builder)
{
    auto set = [&builder](int nField, const CString& text) { builder.SetField(nField, text); };
    SplitFields15(builder.GetExtra(0), set, 12, 13, false);
    set(3, SideToCode(builder.GetExtra(1)));
    set(14, HighStateFlag(builder.GetExtra(3)));
    // What was taken off: nothing for a failed order.
    set(10, QtyByStateB(builder.GetField(7), builder.GetExtra(2), builder.GetExtra(3)));
    return TRUE;
}

int CXMLParser_QueryHisOrder::CompareRows(const int*, pugi::xml_node first, pugi::xml_node second)
{
    return CXMLParser_QueryAll::CompareCreateTimes(first, second);
}
