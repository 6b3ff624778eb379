#include "connector/XMLParser_eHKCancelPreDelete.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    { "TDate", 1, 0, -1 },
    { "OID", 1, 1, -1 },
    { "OrderNo", 1, 2, -1 },
    { "Mode", 1, -1, 0 },
    { "", 0, -1, -1 },
};

} // namespace

CXMLParser_eHKCancelPreDelete::CXMLParser_eHKCancelPreDelete() : CXMLParser_eHKModifyOrder(kFieldMap) {}

CString CXMLParser_eHKCancelPreDelete::GetPage() const
{
    return "eHKCancelPreDelete.aspx";
}
