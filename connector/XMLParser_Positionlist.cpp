#include "connector/XMLParser_Positionlist.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    { "Type", 1, 0, -1 },
    { "TDate", 1, 1, -1 },
    { "StockID", 1, 2, -1 },
    { "StockName", 1, 3, -1 },
    { "Price", 1, 4, -1 },
    { "Qty", 1, 5, -1 },
    { "UnQty", 1, 6, -1 },
    { "Rent", 1, 7, -1 },
    { "UnRent", 1, 8, -1 },
    { "fee1", 1, 9, -1 },
    { "fee2", 1, 10, -1 },
    { "unfee1", 1, 11, -1 },
    { "unfee2", 1, 12, -1 },
    { "Retio", 1, 13, -1 },
    { "refPrice", 1, 14, -1 },
    { "ExpectTax", 1, 15, -1 },
    { "FuturePoint", 1, 16, -1 },
    { "OrderNo", 1, 17, -1 },
    { "SeqNo", 1, 18, -1 },
    { "PayDate", 1, 19, -1 },
    { "ExpireDate", 1, 20, -1 },
    { "MargincallDate", 1, 21, -1 },
    { "MarketValue", 1, 22, -1 },
    { "MarketAmt", 1, 23, -1 },
    { "ExpectInt", 1, 24, -1 },
    { "MarginInt", 1, 25, -1 },
    { "AssureInt", 1, 26, -1 },
    { "DepositValue", 1, 27, -1 },
    { "", 0, -1, -1 },
};

} // namespace

CXMLParser_Positionlist::CXMLParser_Positionlist() : CXMLParser_RecordQuery(kFieldMap, -1) {}

CString CXMLParser_Positionlist::GetPage() const
{
    return "ePositionlist.aspx";
}
