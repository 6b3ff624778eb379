#include "connector/XMLParser_efWithdrawAmount.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    { "AID", 1, 0, -1 },
    { "Amount", 1, 1, -1 },
    { "Currency", 1, 2, -1 },
    { "", 0, -1, -1 },
};

} // namespace

// The reply's order.
CXMLParser_efWithdrawAmount::CXMLParser_efWithdrawAmount() : CXMLParser_RecordQuery(kFieldMap, -1) {}

CString CXMLParser_efWithdrawAmount::GetPage() const
{
    return "efWithdrawAmount.aspx";
}
