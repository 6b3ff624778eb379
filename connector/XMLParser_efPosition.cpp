#include "connector/XMLParser_efPosition.h"

#include "connector/MirrorAppend.h"
#include "connector/RecordBuilder.h"
#include "connector/TradeResult.h"
#include "outside/ZKProxy2/include/FutPositionRecord.h"

#include <cstdlib>
#include <cstring>

namespace {

const FieldMapEntry kFullMap[] = {
    { "ProductType", 1, 0, -1 },
    { "CommID", 1, 1, -1 },
    { "CommName", 1, 2, -1 },
    { "CommID2", 1, 4, -1 },
    { "CommName2", 1, 5, -1 },
    { "Qty", 1, 7, -1 },
    { "AvgPrice", 1, 8, -1 },
    { "Gain", 1, 9, -1 },
    { "RefPrice", 1, 10, -1 },
    { "Deposit", 1, 11, -1 },
    { "TDate", 1, 12, -1 },
    { "Qty2", 1, 13, -1 },
    { "AvgPrice2", 1, 14, -1 },
    { "Gain2", 1, 15, -1 },
    { "RefPrice2", 1, 16, -1 },
    { "Deposit2", 1, 17, -1 },
    { "PreTDate", 1, 18, -1 },
    { "Cost", 1, 19, -1 },
    { "Cost2", 1, 20, -1 },
    { "Currency", 1, 21, -1 },
    { "Symb", 1, 22, -1 },
    { "Symb2", 1, 23, -1 },
    { "BQty", 1, 24, -1 },
    { "SQty", 1, 25, -1 },
    { "BMQty", 1, 26, -1 },
    { "SMQty", 1, 27, -1 },
    { "ChargeQty", 1, 28, -1 },
    { "MixQty", 1, 29, -1 },
    { "SetQty", 1, 30, -1 },
    { "CID", 1, 31, -1 },
    { "Source", 1, 32, -1 },
    { "CurPrice", 1, 33, -1 },
    { "Offset", 1, 34, -1 },
    { "BS", 1, -1, 0 },
    { "BS2", 1, -1, 1 },
    { "", 0, -1, -1 },
};

// The product and the contracts; the rest of the row goes to slots 0 to 27,
// which only the mirror's record shows.
const FieldMapEntry kShortMap[] = {
    { "ProductType", 1, 0, -1 },
    { "CommID", 1, 1, -1 },
    { "CommName", 1, 2, -1 },
    { "CommID2", 1, 3, -1 },
    { "CommName2", 1, 4, -1 },
    { "BS", 1, -1, 0 },
    { "BS2", 1, -1, 1 },
    { "Qty", 1, -1, 2 },
    { "AvgPrice", 1, -1, 3 },
    { "Gain", 1, -1, 4 },
    { "RefPrice", 1, -1, 5 },
    { "Deposit1", 1, -1, 6 },
    { "TDate", 1, -1, 7 },
    { "Qty2", 1, -1, 8 },
    { "AvgPrice2", 1, -1, 9 },
    { "Gain2", 1, -1, 10 },
    { "RefPrice2", 1, -1, 11 },
    { "Deposit2", 1, -1, 12 },
    { "PreTDate", 1, -1, 13 },
    { "Cost", 1, -1, 14 },
    { "Cost2", 1, -1, 15 },
    { "Currency", 1, -1, 16 },
    { "Symb", 1, -1, 17 },
    { "Symb2", 1, -1, 18 },
    { "BQty", 1, -1, 19 },
    { "SQty", 1, -1, 20 },
    { "BMQty", 1, -1, 21 },
    { "SMQty", 1, -1, 22 },
    { "ChargeQty", 1, -1, 23 },
    { "MixQty", 1, -1, 24 },
    { "SetQty", 1, -1, 25 },
    { "CID", 1, -1, 26 },
    { "Source", 1, -1, 27 },
    { "", 0, -1, -1 },
};

// The record of a full row: members 5 to 38 hold fields 0 to 33.
CFutPositionRecord* FullRecord(const CRecordBuilder& builder)
{
    auto* pRecord = new CFutPositionRecord;
    for (int nMember = CFutPositionRecord::FirstMember; nMember <= CFutPositionRecord::LastMember; ++nMember)
        pRecord->SetMember(nMember, builder.GetField(nMember - CFutPositionRecord::FirstMember));
    return pRecord;
}

// The record of a short row: the product and the contracts with their side
// numbers, then slots 2 to 27 in members 12 to 37.
CFutPositionRecord* ShortRecord(const CRecordBuilder& builder)
{
    auto* pRecord = new CFutPositionRecord;
    pRecord->SetMember(5, builder.GetField(0));
    pRecord->SetMember(6, builder.GetField(1));
    pRecord->SetMember(7, builder.GetField(2));
    pRecord->SetMember(8, CXMLParser::SideToCode(builder.GetExtra(0)));
    pRecord->SetMember(9, builder.GetField(3));
    pRecord->SetMember(10, builder.GetField(4));
    pRecord->SetMember(11, CXMLParser::SideToCode(builder.GetExtra(1)));
    for (int nSlot = 2; nSlot <= 27; ++nSlot)
        pRecord->SetMember(nSlot + 10, builder.GetExtra(nSlot));
    return pRecord;
}

// -1 for a product type of neither group.
int GroupOf(pugi::xml_node row)
{
    int nType = std::atoi(row.attribute("ProductType").as_string("0"));
    return nType == 0 || nType == 3 ? 0 : nType == 1 || nType == 2 ? 1 : -1;
}

} // namespace

CXMLParser_efPosition::CXMLParser_efPosition(int nFullFields)
    : CXMLParser_RecordQuery(nFullFields != 0 ? kFullMap : kShortMap, -1, 1), m_nFullFields(nFullFields)
{
}

const FieldMapEntry* CXMLParser_efPosition::FullMap()
{
    return kFullMap;
}

CString CXMLParser_efPosition::GetPage() const
{
    return "efPosition.aspx";
}

CString CXMLParser_efPosition::GetApiName() const
{
    return "efPosition";
}

BOOL CXMLParser_efPosition::ParseData(pugi::xml_node result, CTradeResult* pResult)
{
    SetSortOrder(GetServiceName() == "GEP" ? 0 : 1);
    return CXMLParser_RecordQuery::ParseData(result, pResult);
}

BOOL CXMLParser_efPosition::OnRowEnd(pugi::xml_node, int, int, CRecordBuilder& builder)
{
    if (m_nFullFields != 0)
        WriteSides(builder);
    if (builder.GetResult() == NULL || builder.GetResult()->GetMirror() == NULL)
        return TRUE;
    AppendToMirror(m_nFullFields != 0 ? FullRecord(builder) : ShortRecord(builder), *builder.GetResult()->GetMirror());
    return TRUE;
}

void CXMLParser_efPosition::WriteSides(CRecordBuilder& builder)
{
    builder.SetField(3, SideToCode(builder.GetExtra(0)));
    builder.SetField(6, SideToCode(builder.GetExtra(1)));
}

int CXMLParser_efPosition::CompareRows(const int*, pugi::xml_node first, pugi::xml_node second)
{
    return ComparePositions(first, second);
}

int CXMLParser_efPosition::ComparePositions(pugi::xml_node first, pugi::xml_node second)
{
    int nFirst = GroupOf(first);
    int nSecond = GroupOf(second);
    if (nFirst < 0)
        return 0;
    if (nFirst != nSecond)
        return nFirst == 0 ? -1 : 1;
    return std::strcmp(first.attribute("CommID").value(), second.attribute("CommID").value());
}
