#include "connector/XMLParser_efQueryWithdraw.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    WITHDRAW_LIST_FIELDS,
    { "CID", 1, 14, -1 },
    { "Source", 1, 15, -1 },
    { "Action", 1, 16, -1 },
    { "", 0, -1, -1 },
};

} // namespace

CXMLParser_efQueryWithdraw::CXMLParser_efQueryWithdraw() : CXMLParser_efWithdrawList(kFieldMap) {}

CString CXMLParser_efQueryWithdraw::GetPage() const
{
    return "efQueryWithdraw.aspx";
}
