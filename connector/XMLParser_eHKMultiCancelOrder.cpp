#include "connector/XMLParser_eHKMultiCancelOrder.h"

#include "connector/OrderRowRules.h"
#include "connector/RecordBuilder.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    { "ErrCode", 1, 1, -1 },
    { "ErrMsg", 1, 2, -1 },
    { "OrderNo", 1, 4, -1 },
    { "OID", 1, 5, -1 },
    { "TDate", 1, 6, -1 },
    { "ODID", 1, 7, -1 },
    { "Mode", 1, -1, 0 },
    { "", 0, -1, -1 },
};

} // namespace

CXMLParser_eHKMultiCancelOrder::CXMLParser_eHKMultiCancelOrder() : CHKOrderRequest(6, kFieldMap) {}

CString CXMLParser_eHKMultiCancelOrder::GetPage() const
{
    return "eHKMultiCancelOrder.aspx";
}

BOOL CXMLParser_eHKMultiCancelOrder::OnRowEnd(pugi::xml_node, int, int, CRecordBuilder& builder)
{
    builder.SetField(0, COrderRowRules::BatchError(builder));
    builder.SetField(3, "0");
    builder.SetField(8, COrderRowRules::ModeOrZero(builder));
    return TRUE;
}
