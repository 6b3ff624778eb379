#include "connector/XMLParser_efHisEquity.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    { "Date", 1, 0, -1 },
    { "Currency", 1, 1, -1 },
    { "F1", 1, 2, -1 },
    { "F2", 1, 3, -1 },
    { "F3", 1, 4, -1 },
    { "F4", 1, 5, -1 },
    { "F5", 1, 6, -1 },
    { "F6", 1, 7, -1 },
    { "F7", 1, 8, -1 },
    { "F8", 1, 9, -1 },
    { "F9", 1, 10, -1 },
    { "F10", 1, 11, -1 },
    { "F11", 1, 12, -1 },
    { "", 0, -1, -1 },
};

} // namespace

// The reply's order.
CXMLParser_efHisEquity::CXMLParser_efHisEquity() : CXMLParser_RecordQuery(kFieldMap, -1) {}

CString CXMLParser_efHisEquity::GetPage() const
{
    return "efHisEquity.aspx";
}
