#include "connector/XMLParser_Match.h"

#include "connector/MemberField.h"
#include "connector/MirrorAppend.h"
#include "connector/OrderRowRules.h"
#include "connector/RecordBuilder.h"
#include "connector/ServerClock.h"
#include "connector/TradeResult.h"
#include "outside/ZKProxy2/include/MirrorMatchRecord.h"
#include "outside/ZKProxy2/include/MirrorResult.h"

#include <cstdlib>

namespace {

const FieldMapEntry kFieldMap[] = {
    SECURITIES_FILL_FIELDS,
    { "OrderNo", 1, 8, -1 },
    { "Fee", 1, 11, -1 },
    { "Tax", 1, 12, -1 },
    { "AID", 1, 13, -1 },
    { "OID", 1, 14, -1 },
    { "OMID", 1, 15, -1 },
    { "StockName", 1, 16, -1 },
    { "Source", 1, 17, -1 },
    { "CID", 1, 18, -1 },
    { "BS", 1, -1, 0 },
    { "MatchTime", 1, -1, 1 },
    { "", 0, -1, -1 },
};

// The fill record's members after the account text, by the field each holds.
const MemberField kMembers[] = { { 5, 0 }, { 6, 1 }, { 7, 2 }, { 8, 16 }, { 9, 3 }, { 10, 4 }, { 11, 5 }, { 12, 6 },
    { 13, 7 }, { 14, 8 }, { 15, 9 }, { 16, 10 }, { 17, 11 }, { 18, 12 }, { 19, 14 }, { 20, 15 }, { 21, 17 }, { 22, 18 },
    { 24, 19 } };

} // namespace

// Newest first.
CXMLParser_Match::CXMLParser_Match() : CXMLParser_RecordQuery(kFieldMap, -1, -1) {}

CString CXMLParser_Match::GetPage() const
{
    return "eMatch.aspx";
}

CString CXMLParser_Match::GetApiName() const
{
    return "eMatch";
}

BOOL CXMLParser_Match::OnRowEnd(pugi::xml_node, int, int, CRecordBuilder& builder)
{
    builder.SetField(3, SideToCode(builder.GetExtra(0)));
    CString amount;
    amount.Format("%.2f", std::atof(builder.GetField(5)) * std::atof(builder.GetField(6)));
    builder.SetField(7, amount);
    builder.SetField(9, builder.GetField(0));
    const CString time = builder.GetExtra(1);
    builder.SetField(10, time.Left(6));
    builder.SetField(19, COrderRowRules::MatchTimeMs(time));
    if (builder.GetResult() == NULL || builder.GetResult()->GetMirror() == NULL)
        return TRUE;
    MirrorResult& mirror = *builder.GetResult()->GetMirror();
    auto* pRecord = new CMirrorMatchRecord;
    pRecord->m_strAccount = builder.GetField(13);
    CopyMemberFields(builder, kMembers, *pRecord);
    AppendToMirror(pRecord, mirror);
    RaiseMirrorMark(mirror, std::atoi(builder.GetField(9)), std::atof(builder.GetField(10)));
    return TRUE;
}

int CXMLParser_Match::CompareRows(const int*, pugi::xml_node first, pugi::xml_node second)
{
    return CompareMatchTimes(first, second);
}

int CXMLParser_Match::CompareMatchTimes(pugi::xml_node first, pugi::xml_node second)
{
    return CompareDateTime(std::atoi(first.attribute("TDate").value()), std::atoi(first.attribute("MatchTime").value()),
        std::atoi(second.attribute("TDate").value()), std::atoi(second.attribute("MatchTime").value()));
}
