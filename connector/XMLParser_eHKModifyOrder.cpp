#include "connector/XMLParser_eHKModifyOrder.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    { "TDate", 1, 0, -1 },
    { "OID", 1, 1, -1 },
    { "ODID", 1, 2, -1 },
    { "OrderNo", 1, 3, -1 },
    { "Mode", 1, -1, 0 },
    { "", 0, -1, -1 },
};

} // namespace

CXMLParser_eHKModifyOrder::CXMLParser_eHKModifyOrder() : CXMLParser_eHKModifyOrder(kFieldMap) {}

CXMLParser_eHKModifyOrder::CXMLParser_eHKModifyOrder(const FieldMapEntry* pMap) : CHKOrderRequest(6, pMap) {}

CString CXMLParser_eHKModifyOrder::GetPage() const
{
    return "eHKModifyOrder.aspx";
}
