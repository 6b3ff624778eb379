#include "connector/XMLParser_eHKRtPosition.h"

#include "connector/MirrorAppend.h"
#include "connector/RecordBuilder.h"
#include "connector/TradeResult.h"
#include "outside/ZKProxy2/include/HKPositionRecord.h"

#include <cstring>

namespace {

enum {
    kPrevious = 1,
    kNet = 2,
    kBoughtFilled = 4,
    kSoldFilled = 6,
    kNameSlot = 5, // the name as received
};

const FieldMapEntry kFullMap[] = {
    { "StockID", 1, 0, -1 },
    { "QtyInfo1", 1, kPrevious, -1 },
    { "QtyInfo2", 1, 3, -1 },
    { "QtyInfo4", 1, kBoughtFilled, -1 },
    { "QtyInfo3", 1, 5, -1 },
    { "QtyInfo5", 1, kSoldFilled, -1 },
    { "Currency", 1, 7, -1 },
    { "StockName", 1, 8, -1 },
    { "TT", 1, 9, -1 },
    { "StopQty", 1, 10, -1 },
    { "StockName", 1, -1, kNameSlot },
    { "", 0, -1, -1 },
};

// The short records' quantities reach the mirror only.
const FieldMapEntry kShortMap[] = {
    { "TT", 1, 0, -1 },
    { "StockID", 1, 1, -1 },
    { "StockName", 1, 2, -1 },
    { "QtyInfo1", 1, -1, 0 },
    { "QtyInfo2", 1, -1, 1 },
    { "QtyInfo4", 1, -1, 2 },
    { "QtyInfo3", 1, -1, 3 },
    { "QtyInfo5", 1, -1, 4 },
    { "StockName", 1, -1, kNameSlot },
    { "Currency", 1, -1, 6 },
    { "StopQty", 1, -1, 7 },
    { "", 0, -1, -1 },
};

void RecordFull(const CRecordBuilder& builder, CHKPositionRecord& record)
{
    for (int nField = 0; nField <= 10; ++nField)
        record.SetMember(nField + 5, builder.GetField(nField));
    record.SetMember(13, builder.GetExtra(kNameSlot));
}

// Members 6 to 12 and 15 are the short map's slots 0 to 4, 6 and 7 in member order.
void RecordShort(const CRecordBuilder& builder, CHKPositionRecord& record)
{
    record.SetMember(5, builder.GetField(1));
    record.SetMember(6, builder.GetExtra(0));
    record.SetMember(7, CXMLParser::SumMinus(builder.GetExtra(0), builder.GetExtra(3), builder.GetExtra(4)));
    record.SetMember(8, builder.GetExtra(1));
    record.SetMember(9, builder.GetExtra(2));
    record.SetMember(10, builder.GetExtra(3));
    record.SetMember(11, builder.GetExtra(4));
    record.SetMember(12, builder.GetExtra(6));
    record.SetMember(13, builder.GetExtra(kNameSlot));
    record.SetMember(14, builder.GetField(0));
    record.SetMember(15, builder.GetExtra(7));
}

} // namespace

// By symbol.
CXMLParser_eHKRtPosition::CXMLParser_eHKRtPosition(int nFullFields)
    : CXMLParser_RecordQuery(nFullFields != 0 ? kFullMap : kShortMap, -1, 1), m_nFullFields(nFullFields)
{
}

CString CXMLParser_eHKRtPosition::GetPage() const
{
    return "eHKRtPosition.aspx";
}

CString CXMLParser_eHKRtPosition::GetApiName() const
{
    return "eHKRtPosition";
}

int CXMLParser_eHKRtPosition::CompareRows(const int*, pugi::xml_node first, pugi::xml_node second)
{
    return std::strcmp(first.attribute("StockID").value(), second.attribute("StockID").value());
}

// What the account holds now: the previous quantity with today's fills.
BOOL CXMLParser_eHKRtPosition::OnRowEnd(pugi::xml_node, int, int, CRecordBuilder& builder)
{
    if (m_nFullFields)
        builder.SetField(kNet, SumMinus(builder.GetField(kPrevious), builder.GetField(kBoughtFilled),
            builder.GetField(kSoldFilled)));
    CTradeResult* pResult = builder.GetResult();
    if (pResult == NULL || pResult->GetMirror() == NULL)
        return TRUE;
    auto* pRecord = new CHKPositionRecord;
    if (m_nFullFields)
        RecordFull(builder, *pRecord);
    else
        RecordShort(builder, *pRecord);
    AppendToMirror(pRecord, *pResult->GetMirror());
    return TRUE;
}
