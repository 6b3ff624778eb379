#include "connector/XMLParser_Trans.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    { "TDate", 1, 0, -1 },
    { "Market", 1, 1, -1 },
    { "StockID", 1, 2, -1 },
    { "TT", 1, 3, -1 },
    { "OT", 1, 5, -1 },
    { "Qty", 1, 6, -1 },
    { "Price", 1, 7, -1 },
    { "F1", 1, 8, -1 },
    { "F2", 1, 9, -1 },
    { "F3", 1, 10, -1 },
    { "F4", 1, 11, -1 },
    { "F5", 1, 12, -1 },
    { "F6", 1, 13, -1 },
    { "F7", 1, 14, -1 },
    { "F8", 1, 15, -1 },
    { "F9", 1, 16, -1 },
    { "Tax", 1, 17, -1 },
    { "Net", 1, 18, -1 },
    { "CID", 1, 19, -1 },
    { "BS", 1, -1, 0 },
    { "", 0, -1, -1 },
};

} // namespace

CXMLParser_Trans::CXMLParser_Trans() : CXMLParser_RecordQuery(kFieldMap, 4) {}

CString CXMLParser_Trans::GetPage() const
{
    return "eTrans.aspx";
}

CString CXMLParser_Trans::GetApiName() const
{
    return "eTrans";
}
