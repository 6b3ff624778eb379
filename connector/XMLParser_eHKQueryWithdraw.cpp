#include "connector/XMLParser_eHKQueryWithdraw.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    HK_WITHDRAWAL_LIST_FIELDS,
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
