#include "connector/XMLParser_HisMatch.h"

#include "connector/RecordBuilder.h"
#include "connector/XMLParser_Match.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    SECURITIES_FILL_FIELDS,
    { "Source", 1, 9, -1 },
    { "CID", 1, 10, -1 },
    { "OMID", 1, 11, -1 },
    { "OID", 1, 12, -1 },
    { "OrderNo", 1, 13, -1 },
    { "AID", 1, 14, -1 },
    { "BS", 1, -1, 0 },
    { "MatchTime", 1, -1, 1 },
    { "", 0, -1, -1 },
};

} // namespace

// Newest first.
CXMLParser_HisMatch::CXMLParser_HisMatch() : CXMLParser_RecordQuery(kFieldMap, 3, -1) {}

CString CXMLParser_HisMatch::GetPage() const
{
    return "eHisMatch.aspx";
}

BOOL CXMLParser_HisMatch::OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder)
{
    CXMLParser_RecordQuery::OnRowEnd(row, nContext, nRow, builder);
    builder.SetField(8, builder.GetExtra(1).Left(6));
    builder.SetField(7, Product(builder.GetField(5), builder.GetField(6)));
    return TRUE;
}

int CXMLParser_HisMatch::CompareRows(const int*, pugi::xml_node first, pugi::xml_node second)
{
    return CXMLParser_Match::CompareMatchTimes(first, second);
}
