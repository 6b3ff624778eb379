#include "connector/XMLParser_efCoverCall.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    { "StockID", 1, 0, -1 },
    { "StockName", 1, 1, -1 },
    { "Qty", 1, 2, -1 },
    { "CommID", 1, 3, -1 },
    { "SellCall", 1, 4, -1 },
    { "Cost", 1, 5, -1 },
    { "", 0, -1, -1 },
};

} // namespace

CXMLParser_efCoverCall::CXMLParser_efCoverCall() : CXMLParser_RecordQuery(kFieldMap, -1) {}

CString CXMLParser_efCoverCall::GetPage() const
{
    return "efCoverCall.aspx";
}

CString CXMLParser_efCoverCall::GetApiName() const
{
    return "efCoverCall";
}
