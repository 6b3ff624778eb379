#include "connector/XMLParser_eHKQueryHisWithdraw.h"

#include "connector/XMLParser_eHKQueryWithdraw.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    HK_WITHDRAWAL_LIST_FIELDS,
    { "Status", 1, 7, -1 },
    { "CodeMsg", 1, 8, -1 },
    { "", 0, -1, -1 },
};

} // namespace

CXMLParser_eHKQueryHisWithdraw::CXMLParser_eHKQueryHisWithdraw() : CXMLParser_RecordQuery(kFieldMap, -1) {}

CString CXMLParser_eHKQueryHisWithdraw::GetPage() const
{
    return "eHKQueryHisWithdraw.aspx";
}
