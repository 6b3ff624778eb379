#include "connector/XMLParser_eHKWithdraw.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    { "OID", 1, 0, -1 },
    { "Amount", 1, 1, -1 },
    { "Code", 1, 2, -1 },
    { "", 0, -1, -1 },
};

} // namespace

CXMLParser_eHKWithdraw::CXMLParser_eHKWithdraw() : CXMLParser_RecordQuery(kFieldMap, -1) {}

CString CXMLParser_eHKWithdraw::GetPage() const
{
    return "eHKWithdraw.aspx";
}
