#include "connector/XMLParser_efQueryHisWithdraw.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    WITHDRAW_LIST_FIELDS,
    { "BankName", 1, 14, -1 },
    { "Action", 1, 15, -1 },
    { "CID", 1, 16, -1 },
    { "Source", 1, 17, -1 },
    { "", 0, -1, -1 },
};

} // namespace

CXMLParser_efQueryHisWithdraw::CXMLParser_efQueryHisWithdraw() : CXMLParser_efWithdrawList(kFieldMap) {}

CString CXMLParser_efQueryHisWithdraw::GetPage() const
{
    return "efQueryHisWithdraw.aspx";
}
