#include "connector/XMLParser_eHKQueryWithdraw.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    { "AID", 1, 0, -1 },
    { "OID", 1, 1, -1 },
    { "FuncID", 1, 2, -1 },
    { "TDate", 1, 3, -1 },
    { "TTime", 1, 4, -1 },
    { "Currency", 1, 5, -1 },
    { "Amount", 1, 6, -1 },
    { "ConfirmDate", 1, 7, -1 },
    { "Status", 1, 8, -1 },
    { "ConfirmTime", 1, 9, -1 },
    { "CodeMsg", 1, 10, -1 },
    { "Action", 1, 11, -1 },
    { "WebID", 1, 12, -1 },
    { "Source", 1, 13, -1 },
    { "", 0, -1, -1 },
};

} // namespace

CXMLParser_eHKQueryWithdraw::CXMLParser_eHKQueryWithdraw() : CXMLParser_RecordQuery(kFieldMap, -1) {}

CString CXMLParser_eHKQueryWithdraw::GetPage() const
{
    return "eHKQueryWithdraw.aspx";
}
