#include "connector/XMLParser_eHKQueryHisWithdraw.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    { "AID", 1, 0, -1 },
    { "OID", 1, 1, -1 },
    { "FuncID", 1, 2, -1 },
    { "TDate", 1, 3, -1 },
    { "TTime", 1, 4, -1 },
    { "Currency", 1, 5, -1 },
    { "Amount", 1, 6, -1 },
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
