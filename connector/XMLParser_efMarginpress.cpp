#include "connector/XMLParser_efMarginpress.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    { "AID", 1, 0, -1 },
    { "TDate", 1, 1, -1 },
    { "F1", 1, 2, -1 },
    { "F2", 1, 3, -1 },
    { "F3", 1, 4, -1 },
    { "F4", 1, 5, -1 },
    { "F5", 1, 6, -1 },
    { "F6", 1, 7, -1 },
    { "F7", 1, 8, -1 },
    { "Amount", 1, 9, -1 },
    { "Currency", 1, 10, -1 },
    { "", 0, -1, -1 },
};

} // namespace

// The reply's order.
CXMLParser_efMarginpress::CXMLParser_efMarginpress() : CXMLParser_RecordQuery(kFieldMap, -1) {}

CString CXMLParser_efMarginpress::GetPage() const
{
    return "efMarginpress.aspx";
}
