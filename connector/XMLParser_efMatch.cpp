#include "connector/XMLParser_efMatch.h"

#include "connector/MemberField.h"
#include "connector/MirrorAppend.h"
#include "connector/RecordBuilder.h"
#include "connector/ServerClock.h"
#include "connector/TradeResult.h"
#include "outside/ZKProxy2/include/FutMatchRecord.h"

#include <cstdlib>

namespace {

// Row slots 0 and 1 hold the two sides' texts.
const FieldMapEntry kFieldMap[] = {
    { "TDate", 1, 0, -1 },
    { "ProductType", 1, 1, -1 },
    { "CommID", 1, 2, -1 },
    { "CommName", 1, 3, -1 },
    { "PriceMatch", 1, 6, -1 },
    { "QtyMatch", 1, 7, -1 },
    { "Offset", 1, 8, -1 },
    { "Cond", 1, 9, -1 },
    { "CommID2", 1, 10, -1 },
    { "CommName2", 1, 11, -1 },
    { "PriceMatch2", 1, 13, -1 },
    { "QtyMatch2", 1, 14, -1 },
    { "OrderNo", 1, 15, -1 },
    { "MatchTime", 1, 16, -1 },
    { "OMID", 1, 17, -1 },
    { "Fee", 1, 18, -1 },
    { "Tax", 1, 19, -1 },
    { "AID", 1, 20, -1 },
    { "Currency", 1, 21, -1 },
    { "OID", 1, 22, -1 },
    { "Source", 1, 23, -1 },
    { "CID", 1, 24, -1 },
    { "BS", 1, -1, 0 },
    { "BS2", 1, -1, 1 },
    { "", 0, -1, -1 },
};

// The fill record's members after the account text, by the field each holds.
const MemberField kMembers[] = { { 5, 0 }, { 6, 1 }, { 7, 2 }, { 8, 3 }, { 9, 4 }, { 10, 5 }, { 11, 6 }, { 12, 7 },
    { 13, 8 }, { 14, 9 }, { 15, 10 }, { 16, 11 }, { 17, 12 }, { 18, 13 }, { 19, 14 }, { 20, 15 }, { 21, 16 },
    { 22, 18 }, { 23, 19 }, { 24, 21 }, { 25, 22 }, { 26, 17 }, { 27, 23 }, { 28, 24 } };

} // namespace

// Newest first.
CXMLParser_efMatch::CXMLParser_efMatch() : CXMLParser_RecordQuery(kFieldMap, -1, -1) {}

CString CXMLParser_efMatch::GetPage() const
{
    return "efMatch.aspx";
}

CString CXMLParser_efMatch::GetApiName() const
{
    return "efMatch";
}

BOOL CXMLParser_efMatch::OnRowEnd(pugi::xml_node, int, int, CRecordBuilder& builder)
{
    builder.SetField(4, SideToCode(builder.GetExtra(0)));
    builder.SetField(5, "");
    builder.SetField(12, SideToCode(builder.GetExtra(1)));
    if (builder.GetResult() == NULL || builder.GetResult()->GetMirror() == NULL)
        return TRUE;
    auto* pRecord = new CFutMatchRecord;
    pRecord->m_strAccount = builder.GetField(20);
    CopyMemberFields(builder, kMembers, *pRecord);
    AppendToMirror(pRecord, *builder.GetResult()->GetMirror());
    return TRUE;
}

int CXMLParser_efMatch::CompareRows(const int*, pugi::xml_node first, pugi::xml_node second)
{
    return CompareFillTimes(first, second);
}

int CXMLParser_efMatch::CompareFillTimes(pugi::xml_node first, pugi::xml_node second)
{
    return CompareDateTime(std::atoi(first.attribute("TDate").value()), std::atoi(first.attribute("MatchTime").value()),
        std::atoi(second.attribute("TDate").value()), std::atoi(second.attribute("MatchTime").value()));
}
