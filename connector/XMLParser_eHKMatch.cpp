#include "connector/XMLParser_eHKMatch.h"

#include "connector/HKFillRows.h"
#include "connector/MirrorAppend.h"
#include "connector/RecordBuilder.h"
#include "connector/TradeResult.h"
#include "connector/XMLParser_efMatch.h"
#include "outside/ZKProxy2/include/HKMatchRecord.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    HK_FILL_ROW_FIELDS,
    { "OrderNo", 1, 8, -1 },
    { "CID", 1, 11, -1 },
    { "Fee", 1, 12, -1 },
    { "OID", 1, 13, -1 },
    { "Session", 1, 14, -1 },
    { "Currency", 1, 15, -1 },
    { "Source", 1, 16, -1 },
    { "PriceType", 1, 17, -1 },
    { "OMID", 1, 20, -1 },
    { "UBID", 1, 21, -1 },
    { "AID", 1, 22, -1 },
    { "BS", 1, -1, 0 },
    { "MatchTime", 1, -1, 1 },
    { "UpdateTime", 1, -1, 2 },
    { "", 0, -1, -1 },
};

} // namespace

// Newest first.
CXMLParser_eHKMatch::CXMLParser_eHKMatch() : CXMLParser_RecordQuery(kFieldMap, 3, -1) {}

CString CXMLParser_eHKMatch::GetPage() const
{
    return "eHKMatch.aspx";
}

BOOL CXMLParser_eHKMatch::OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder)
{
    CXMLParser_RecordQuery::OnRowEnd(row, nContext, nRow, builder);
    CHKFillRows::SetAmountAndTime(builder, 7, 10);
    builder.SetField(9, builder.GetField(0));
    CHKFillRows::SplitTime(builder, 18, 19);
    CTradeResult* pResult = builder.GetResult();
    if (pResult == NULL || pResult->GetMirror() == NULL)
        return TRUE;
    auto* pRecord = new CHKMatchRecord;
    pRecord->m_strAccount = builder.GetField(22);
    for (int nField = 0; nField <= 19; ++nField)
        pRecord->SetMember(nField + 5, builder.GetField(nField));
    pRecord->SetMember(25, builder.GetField(21));
    pRecord->SetMember(26, builder.GetField(20));
    AppendToMirror(pRecord, *pResult->GetMirror());
    return TRUE;
}

int CXMLParser_eHKMatch::CompareRows(const int*, pugi::xml_node first, pugi::xml_node second)
{
    return CXMLParser_efMatch::CompareFillTimes(first, second);
}
