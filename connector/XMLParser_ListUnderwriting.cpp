#include "connector/XMLParser_ListUnderwriting.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    { "StockID", 1, 0, -1 },
    { "StockName", 1, 1, -1 },
    { "StockType", 1, 2, -1 },
    { "Price", 1, 3, -1 },
    { "Price2", 1, 4, -1 },
    { "Qty1", 1, 5, -1 },
    { "Qty2", 1, 6, -1 },
    { "Qty3", 1, 7, -1 },
    { "Date1", 1, 8, -1 },
    { "Date2", 1, 9, -1 },
    { "Date3", 1, 10, -1 },
    { "Date4", 1, 11, -1 },
    { "Date5", 1, 12, -1 },
    { "Date6", 1, 13, -1 },
    { "Date7", 1, 14, -1 },
    { "Broker", 1, 15, -1 },
    { "CancelQty", 1, 16, -1 },
    { "", 0, -1, -1 },
};

} // namespace

CXMLParser_ListUnderwriting::CXMLParser_ListUnderwriting() : CXMLParser_RecordQuery(kFieldMap, -1) {}

CString CXMLParser_ListUnderwriting::GetPage() const
{
    return "eListUnderwriting.aspx";
}
