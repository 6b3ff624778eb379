#include "connector/XMLParser_eHKOrder.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    { "TDate", 1, 0, -1 },
    { "OID", 1, 1, -1 },
    { "OrderNo", 1, 2, -1 },
    { "Type", 1, 3, -1 },
    { "Mode", 1, -1, 0 },
    { "", 0, -1, -1 },
};

} // namespace

CXMLParser_eHKOrder::CXMLParser_eHKOrder() : CHKOrderRequest(3, kFieldMap) {}

CString CXMLParser_eHKOrder::GetPage() const
{
    return "eHKOrder.aspx";
}
