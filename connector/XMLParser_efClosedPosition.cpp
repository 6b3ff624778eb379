#include "connector/XMLParser_efClosedPosition.h"

#include "connector/RecordBuilder.h"

namespace {

// Row slots: 0 "MatchTime", 1 and 2 the two sides' texts.
const FieldMapEntry kFieldMap[] = {
    { "ProductType", 1, 0, -1 },
    { "CommID", 1, 3, -1 },
    { "Qty", 1, 5, -1 },
    { "AvgPrice", 1, 6, -1 },
    { "Currency", 1, 7, -1 },
    { "RefPrice", 1, 8, -1 },
    { "Fee", 1, 9, -1 },
    { "Tax", 1, 10, -1 },
    { "Gain", 1, 11, -1 },
    { "BillPrice", 1, 12, -1 },
    { "CommName", 1, 13, -1 },
    { "OrderNo", 1, 14, -1 },
    { "OID", 1, 15, -1 },
    { "TDate", 1, 16, -1 },
    { "OffsetGain", 1, 17, -1 },
    { "OffsetType", 1, 18, -1 },
    { "CommID2", 1, 19, -1 },
    { "CommName2", 1, 20, -1 },
    { "CommLongName", 1, 22, -1 },
    { "CommLongName2", 1, 23, -1 },
    { "TransNo", 1, 24, -1 },
    { "CID", 1, 25, -1 },
    { "Source", 1, 26, -1 },
    { "Offset", 1, 27, -1 },
    { "MatchTime", 1, -1, 0 },
    { "BS", 1, -1, 1 },
    { "BS2", 1, -1, 2 },
    { "", 0, -1, -1 },
};

// The deals a position closed; subrow slots 0 and 1 hold their sides' texts.
const FieldMapEntry kDetailMap[] = {
    { "OrgTDate", 1, 0, -1 },
    { "OrgTransNo", 1, 1, -1 },
    { "OrgOrderNo", 1, 2, -1 },
    { "OrgQty", 1, 3, -1 },
    { "OrgPrice", 1, 4, -1 },
    { "OrgCID", 1, 5, -1 },
    { "OrgSource", 1, 6, -1 },
    { "OrgCurrency", 1, 9, -1 },
    { "OrgFee", 1, 10, -1 },
    { "OrgTax", 1, 11, -1 },
    { "OrgBS", 1, -1, 0 },
    { "OrgBS2", 1, -1, 1 },
    { "", 0, -1, -1 },
};

} // namespace

CXMLParser_efClosedPosition::CXMLParser_efClosedPosition() : CXMLParser_RecordQuery(kFieldMap, -1, 0, kDetailMap) {}

CString CXMLParser_efClosedPosition::GetPage() const
{
    return "efClosedPosition.aspx";
}

CString CXMLParser_efClosedPosition::GetApiName() const
{
    return "efClosedPosition";
}

BOOL CXMLParser_efClosedPosition::OnRowEnd(pugi::xml_node, int, int, CRecordBuilder& builder)
{
    // Both stay empty for a text not of the date-and-time form.
    CString date;
    CString time;
    SplitDateTime(builder.GetExtra(0), date, time);
    builder.SetField(1, date);
    builder.SetField(2, time);
    builder.SetField(4, SideToCode(builder.GetExtra(1)));
    builder.SetField(21, SideToCode(builder.GetExtra(2)));
    return TRUE;
}

BOOL CXMLParser_efClosedPosition::OnDetailEnd(pugi::xml_node, int, int, int, CRecordBuilder& builder)
{
    builder.SetDetailField(7, SideToCode(builder.GetDetailExtra(0)));
    builder.SetDetailField(8, SideToCode(builder.GetDetailExtra(1)));
    return TRUE;
}
