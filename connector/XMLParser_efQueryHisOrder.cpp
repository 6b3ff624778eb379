#include "connector/XMLParser_efQueryHisOrder.h"

#include "connector/RecordBuilder.h"
#include "connector/SplitFields.h"
#include "connector/XMLParser_QueryAll.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    HISORDER_FIELDS,
    { "", 0, -1, -1 },
};

} // namespace

// Newest first.
CXMLParser_efQueryHisOrder::CXMLParser_efQueryHisOrder() : CXMLParser_RecordQuery(kFieldMap, -1, -1) {}

CXMLParser_efQueryHisOrder::CXMLParser_efQueryHisOrder(const FieldMapEntry* pMap, const FieldMapEntry* pDetailMap)
    : CXMLParser_RecordQuery(pMap, -1, -1, pDetailMap)
{
}

CString CXMLParser_efQueryHisOrder::GetPage() const
{
    return "efQueryHisOrder.aspx";
}

CString CXMLParser_efQueryHisOrder::GetApiName() const
{
    return "efQueryHisOrder";
}

BOOL CXMLParser_efQueryHisOrder::OnRowEnd(pugi::xml_node, int, int, CRecordBuilder& builder)
{
    auto set = [&builder](int nField, const CString& text) { builder.SetField(nField, text); };
    auto x = [&builder](int nSlot) { return builder.GetExtra(nSlot); };
    set(4, SideToCode(x(HISORDER_X_SIDE)));
    set(9, PriceTypeToCode(x(HISORDER_X_COND)));
    set(12, SideToCode(x(HISORDER_X_SIDE2)));
    set(15, QtyByStateB(builder.GetField(7), x(HISORDER_X_QCURRENT), x(HISORDER_X_STATE)));
    SplitFields15(x(HISORDER_X_CREATETIME), set, 17, 18, true);
    set(19, HighStateFlag(x(HISORDER_X_STATE)));
    return TRUE;
}

int CXMLParser_efQueryHisOrder::CompareRows(const int*, pugi::xml_node first, pugi::xml_node second)
{
    return CXMLParser_QueryAll::CompareCreateTimes(first, second);
}
