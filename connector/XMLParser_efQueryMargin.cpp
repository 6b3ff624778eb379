#include "connector/XMLParser_efQueryMargin.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    { "CommID", 1, 0, -1 },
    { "CommName", 1, 1, -1 },
    { "Deposit", 1, 2, -1 },
    { "KeepDeposit", 1, 3, -1 },
    { "", 0, -1, -1 },
};

} // namespace

// The reply's order.
CXMLParser_efQueryMargin::CXMLParser_efQueryMargin() : CXMLParser_RecordQuery(kFieldMap, -1) {}

CString CXMLParser_efQueryMargin::GetPage() const
{
    return "efQueryMargin.aspx";
}
