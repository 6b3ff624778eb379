#include "connector/XMLParser_efTrans2.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    { "TDate", 1, 0, -1 },
    { "F1", 1, 1, -1 },
    { "F2", 1, 2, -1 },
    { "F4", 1, 4, -1 },
    { "F5", 1, 5, -1 },
    { "F6", 1, 6, -1 },
    { "F7", 1, 7, -1 },
    { "F8", 1, 8, -1 },
    { "Currency", 1, 9, -1 },
    { "BillPrice", 1, 10, -1 },
    { "OrderNo", 1, 11, -1 },
    { "F3", 1, -1, 0 },
    { "", 0, -1, -1 },
};

} // namespace

// The reply's order.
CXMLParser_efTrans2::CXMLParser_efTrans2() : CXMLParser_RecordQuery(kFieldMap, 3) {}

CString CXMLParser_efTrans2::GetPage() const
{
    return "efTrans.aspx";
}
