#include "connector/XMLParser_efHisMatch.h"

#include "connector/RecordBuilder.h"
#include "connector/XMLParser_efMatch.h"

namespace {

// Row slots 0 and 1 hold the two sides' texts.
const FieldMapEntry kFieldMap[] = {
    { "TDate", 1, 0, -1 },
    { "ProductType", 1, 1, -1 },
    { "CommID", 1, 2, -1 },
    { "CommName", 1, 3, -1 },
    { "PriceMatch", 1, 5, -1 },
    { "QtyMatch", 1, 6, -1 },
    { "CommID2", 1, 7, -1 },
    { "CommName2", 1, 8, -1 },
    { "PriceMatch2", 1, 10, -1 },
    { "QtyMatch2", 1, 11, -1 },
    { "OrderNo", 1, 12, -1 },
    { "MatchTime", 1, 13, -1 },
    { "Fee", 1, 14, -1 },
    { "Tax", 1, 15, -1 },
    { "Currency", 1, 16, -1 },
    { "OMID", 1, 17, -1 },
    { "Source", 1, 18, -1 },
    { "CID", 1, 19, -1 },
    { "Offset", 1, 20, -1 },
    { "AID", 1, 21, -1 },
    { "CommLongName", 1, 22, -1 },
    { "CommLongName2", 1, 23, -1 },
    { "BS", 1, -1, 0 },
    { "BS2", 1, -1, 1 },
    { "", 0, -1, -1 },
};

} // namespace

// Newest first.
CXMLParser_efHisMatch::CXMLParser_efHisMatch() : CXMLParser_RecordQuery(kFieldMap, -1, -1) {}

CString CXMLParser_efHisMatch::GetPage() const
{
    return "efHisMatch.aspx";
}

CString CXMLParser_efHisMatch::GetApiName() const
{
    return "efHisMatch";
}

BOOL CXMLParser_efHisMatch::OnRowEnd(pugi::xml_node, int, int, CRecordBuilder& builder)
{
    builder.SetField(4, SideToCode(builder.GetExtra(0)));
    builder.SetField(9, SideToCode(builder.GetExtra(1)));
    return TRUE;
}

int CXMLParser_efHisMatch::CompareRows(const int*, pugi::xml_node first, pugi::xml_node second)
{
    return CXMLParser_efMatch::CompareFillTimes(first, second);
}
