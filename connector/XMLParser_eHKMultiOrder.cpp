#include "connector/XMLParser_eHKMultiOrder.h"

#include "connector/OrderRowRules.h"
#include "connector/RecordBuilder.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    { "ErrCode", 1, 1, -1 },
    { "ErrMsg", 1, 2, -1 },
    { "Type", 1, 3, -1 },
    { "OrderNo", 1, 4, -1 },
    { "OID", 1, 5, -1 },
    { "TDate", 1, 6, -1 },
    { "Mode", 1, -1, 0 },
    { "", 0, -1, -1 },
};

} // namespace

CXMLParser_eHKMultiOrder::CXMLParser_eHKMultiOrder() : CHKOrderRequest(4, kFieldMap) {}

CString CXMLParser_eHKMultiOrder::GetPage() const
{
    return "eHKMultiOrder.aspx";
}

BOOL CXMLParser_eHKMultiOrder::OnRowEnd(pugi::xml_node, int, int, CRecordBuilder& builder)
{
    builder.SetField(0, COrderRowRules::BatchError(builder));
    builder.SetField(7, COrderRowRules::ModeOrZero(builder));
    return TRUE;
}
