#include "connector/XMLParser_Gains.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    { "TDate", 1, 0, -1 },
    { "AID", 1, 1, -1 },
    { "StockID", 1, 2, -1 },
    { "StockName", 1, 3, -1 },
    { "OrderNo", 1, 4, -1 },
    { "TT", 1, 5, -1 },
    { "OT", 1, 6, -1 },
    { "Qty", 1, 8, -1 },
    { "Price", 1, 9, -1 },
    { "Fee", 1, 10, -1 },
    { "Tax", 1, 11, -1 },
    { "Bcost", 1, 12, -1 },
    { "Scost", 1, 13, -1 },
    { "Benefit", 1, 14, -1 },
    { "Custname", 1, 15, -1 },
    { "BS", 1, -1, 0 },
    { "", 0, -1, -1 },
};

} // namespace

CXMLParser_Gains::CXMLParser_Gains() : CXMLParser_RecordQuery(kFieldMap, 7) {}

CString CXMLParser_Gains::GetPage() const
{
    return "eGains.aspx";
}
