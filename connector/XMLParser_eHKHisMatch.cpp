#include "connector/XMLParser_eHKHisMatch.h"

#include "connector/HKFillRows.h"
#include "connector/RecordBuilder.h"
#include "connector/XMLParser_efMatch.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    HK_FILL_ROW_FIELDS,
    { "Session", 1, 9, -1 },
    { "Currency", 1, 10, -1 },
    { "Source", 1, 11, -1 },
    { "PriceType", 1, 14, -1 },
    { "BS", 1, -1, 0 },
    { "MatchTime", 1, -1, 1 },
    { "CreateTime", 1, -1, 2 },
    { "HostSendTime", 1, -1, 3 },
    { "", 0, -1, -1 },
};

} // namespace

// Newest first.
CXMLParser_eHKHisMatch::CXMLParser_eHKHisMatch() : CXMLParser_RecordQuery(kFieldMap, 3, -1) {}

CString CXMLParser_eHKHisMatch::GetPage() const
{
    return "eHKHisMatch.aspx";
}

// A shorter row is padded, so the service still gets the leading "0" and
// both of the caller's cells.
void CXMLParser_eHKHisMatch::ConvertRow(CStringArray& row, const TSAccountList*, CTradeResult*)
{
    while (row.GetSize() < 3)
        row.Add("");
    row[2] = row[1];
    row[1] = row[0];
    row[0] = "0";
}

BOOL CXMLParser_eHKHisMatch::OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder)
{
    CXMLParser_RecordQuery::OnRowEnd(row, nContext, nRow, builder);
    CHKFillRows::SetAmountAndTime(builder, 7, 8);
    CHKFillRows::SplitTime(builder, 12, 13);
    return TRUE;
}

int CXMLParser_eHKHisMatch::CompareRows(const int*, pugi::xml_node first, pugi::xml_node second)
{
    return CXMLParser_efMatch::CompareFillTimes(first, second);
}
