#include "connector/XMLParser_eHKRtPosition.h"

#include "connector/RecordBuilder.h"
#include "connector/TradeResult.h"

#include <cstring>

namespace {

enum {
    kStockID = 0,
    kPrevious = 1,
    kNet = 2,
    kBoughtFilled = 4,
    kSoldFilled = 6,
};

const FieldMapEntry kFieldMap[] = {
    { "StockID", 1, kStockID, -1 },
    { "QtyInfo1", 1, kPrevious, -1 },
    { "QtyInfo2", 1, 3, -1 },
    { "QtyInfo4", 1, kBoughtFilled, -1 },
    { "QtyInfo3", 1, 5, -1 },
    { "QtyInfo5", 1, kSoldFilled, -1 },
    { "Currency", 1, 7, -1 },
    { "StockName", 1, 8, -1 },
    { "TT", 1, 9, -1 },
    { "StopQty", 1, 10, -1 },
    { "", 0, -1, -1 },
};

} // namespace

CString CXMLParser_eHKRtPosition::GetPage() const
{
    return "eHKRtPosition.aspx";
}

CString CXMLParser_eHKRtPosition::GetApiName() const
{
    return "eHKRtPosition";
}

BOOL CXMLParser_eHKRtPosition::ParseData(pugi::xml_node result, CTradeResult* pResult)
{
    CRecordBuilder builder(TRUE);
    builder.SetResult(pResult);
    builder.SetSort(this, TRUE, 1);
    if (!builder.Parse(result, kFieldMap, this, RECORDBUILDER_MODE_RECORDS, NULL))
        return FALSE;
    pResult->SetRawRecords(builder.GetText());
    return TRUE;
}

int CXMLParser_eHKRtPosition::CompareRows(const int*, pugi::xml_node first, pugi::xml_node second)
{
    return std::strcmp(first.attribute("StockID").value(), second.attribute("StockID").value());
}

// What the account holds now: the previous quantity with today's fills.
BOOL CXMLParser_eHKRtPosition::OnRowEnd(pugi::xml_node, int, int, CRecordBuilder& builder)
{
    builder.SetField(kNet, SumMinus(builder.GetField(kPrevious), builder.GetField(kBoughtFilled),
        builder.GetField(kSoldFilled)));
    return TRUE;
}
