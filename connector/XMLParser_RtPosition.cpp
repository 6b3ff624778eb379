#include "connector/XMLParser_RtPosition.h"

#include "connector/MirrorAppend.h"
#include "connector/RecordBuilder.h"
#include "connector/SplitOddLots.h"
#include "connector/TradeResult.h"
#include "outside/ZKProxy2/include/MirrorPositionRecord.h"

#include <cstring>
#include <memory>
#include <utility>

namespace {

const FieldMapEntry kFullMap[] = {
    { "Type", 1, 0, -1 },
    { "StockID", 1, 1, -1 },
    { "Qty0Info1", 1, 2, -1 },
    { "Qty0Info2", 1, 4, -1 },
    { "Qty0Info4", 1, 5, -1 },
    { "Qty0Info3", 1, 6, -1 },
    { "Qty0Info5", 1, 7, -1 },
    { "Qty1Info1", 1, 8, -1 },
    { "Qty1Info2", 1, 10, -1 },
    { "Qty1Info4", 1, 11, -1 },
    { "Qty1Info3", 1, 12, -1 },
    { "Qty1Info5", 1, 13, -1 },
    { "Qty2Info1", 1, 14, -1 },
    { "Qty2Info2", 1, 16, -1 },
    { "Qty2Info4", 1, 17, -1 },
    { "Qty2Info3", 1, 18, -1 },
    { "Qty2Info5", 1, 19, -1 },
    { "Qty3Info1", 1, 20, -1 },
    { "Qty3Info2", 1, 22, -1 },
    { "Qty3Info4", 1, 23, -1 },
    { "Qty3Info3", 1, 24, -1 },
    { "Qty3Info5", 1, 25, -1 },
    { "Cost", 1, 27, -1 },
    { "StockName", 1, 28, -1 },
    { "RefPrice", 1, 29, -1 },
    { "AMT", 1, 30, -1 },
    { "CRAmount", 1, 31, -1 },
    { "DBAmount", 1, 32, -1 },
    { "DBGuarantee", 1, 33, -1 },
    { "", 0, -1, -1 },
};

// Extras: Info1 to Info5 of Qty0 from 0, of Qty3 from 5, of Qty1 from 10,
// of Qty2 from 15; then cost, reference price and amount.
const FieldMapEntry kShortMap[] = {
    { "Type", 1, 0, -1 },
    { "StockID", 1, 1, -1 },
    { "StockName", 1, 2, -1 },
    { "Qty0Info1", 1, -1, 0 },
    { "Qty0Info2", 1, -1, 1 },
    { "Qty0Info3", 1, -1, 2 },
    { "Qty0Info4", 1, -1, 3 },
    { "Qty0Info5", 1, -1, 4 },
    { "Qty3Info1", 1, -1, 5 },
    { "Qty3Info2", 1, -1, 6 },
    { "Qty3Info3", 1, -1, 7 },
    { "Qty3Info4", 1, -1, 8 },
    { "Qty3Info5", 1, -1, 9 },
    { "Qty1Info1", 1, -1, 10 },
    { "Qty1Info2", 1, -1, 11 },
    { "Qty1Info3", 1, -1, 12 },
    { "Qty1Info4", 1, -1, 13 },
    { "Qty1Info5", 1, -1, 14 },
    { "Qty2Info1", 1, -1, 15 },
    { "Qty2Info2", 1, -1, 16 },
    { "Qty2Info3", 1, -1, 17 },
    { "Qty2Info4", 1, -1, 18 },
    { "Qty2Info5", 1, -1, 19 },
    { "Cost", 1, -1, 20 },
    { "RefPrice", 1, -1, 21 },
    { "AMT", 1, -1, 22 },
    { "", 0, -1, -1 },
};

// The full row's fields of one family from its first field on, already in
// the record's group order.
void GroupFromFields(const CRecordBuilder& builder, int nFirst, MirrorQuantityGroup& group)
{
    group.m_strInfo1 = builder.GetField(nFirst);
    group.m_strCurrent = builder.GetField(nFirst + 1);
    group.m_strInfo2 = builder.GetField(nFirst + 2);
    group.m_strInfo4 = builder.GetField(nFirst + 3);
    group.m_strInfo3 = builder.GetField(nFirst + 4);
    group.m_strInfo5 = builder.GetField(nFirst + 5);
}

// The short row's Info1 to Info5 of one family from its first extra on.
void GroupFromExtras(const CRecordBuilder& builder, int nFirst, BOOL bShortFamily, MirrorQuantityGroup& group)
{
    group.m_strInfo1 = builder.GetExtra(nFirst);
    group.m_strInfo2 = builder.GetExtra(nFirst + 1);
    group.m_strInfo3 = builder.GetExtra(nFirst + 2);
    group.m_strInfo4 = builder.GetExtra(nFirst + 3);
    group.m_strInfo5 = builder.GetExtra(nFirst + 4);
    group.m_strCurrent = bShortFamily ? CXMLParser::SumMinus(group.m_strInfo1, group.m_strInfo5, group.m_strInfo4)
                                      : CXMLParser::SumMinus(group.m_strInfo1, group.m_strInfo4, group.m_strInfo5);
}

} // namespace

// By symbol.
CXMLParser_RtPosition::CXMLParser_RtPosition(int nFullRows)
    : CXMLParser_RecordQuery(nFullRows != 0 ? kFullMap : kShortMap, -1, 1), m_nFullRows(nFullRows)
{
}

CString CXMLParser_RtPosition::GetPage() const
{
    return "eRtPosition.aspx";
}

CString CXMLParser_RtPosition::GetApiName() const
{
    return "eRtPosition";
}

int CXMLParser_RtPosition::CompareRows(const int*, pugi::xml_node first, pugi::xml_node second)
{
    return std::strcmp(first.attribute("StockID").value(), second.attribute("StockID").value());
}

BOOL CXMLParser_RtPosition::OnRowEnd(pugi::xml_node, int, int, CRecordBuilder& builder)
{
    if (m_nFullRows != 0)
        FullRowEnd(builder);
    else
        ShortRowEnd(builder);
    return TRUE;
}

void CXMLParser_RtPosition::FullRowEnd(CRecordBuilder& builder) const
{
    BOOL bType5 = ReadQuantity(builder.GetField(0)) == 5;
    CString symbol = builder.GetField(1);
    CString wholeLots = bType5 ? SplitLots(builder.GetField(2), builder.GetField(5), builder.GetField(7),
                                     builder.GetField(20), builder.GetField(23), builder.GetField(25), symbol, FALSE)
                               : SumMinus(builder.GetField(2), builder.GetField(5), builder.GetField(7));
    CString oddLots = bType5 ? SplitLots(builder.GetField(2), builder.GetField(5), builder.GetField(7),
                                   builder.GetField(20), builder.GetField(23), builder.GetField(25), symbol, TRUE)
                             : SumMinus(builder.GetField(20), builder.GetField(23), builder.GetField(25));
    builder.SetField(3, wholeLots);
    builder.SetField(9, SumMinus(builder.GetField(8), builder.GetField(11), builder.GetField(13)));
    builder.SetField(15, SumMinus(builder.GetField(14), builder.GetField(19), builder.GetField(17)));
    builder.SetField(21, oddLots);
    builder.SetField(26, "0");
    if (builder.GetResult() == NULL || builder.GetResult()->GetMirror() == NULL)
        return;
    auto pRecord = std::make_unique<CMirrorPositionRecord>();
    pRecord->m_strType = builder.GetField(0);
    pRecord->m_strStockID = symbol;
    for (int group = 0; group < CMirrorPositionRecord::GroupCount; ++group)
        GroupFromFields(builder, 2 + 6 * group, pRecord->m_groups[group]);
    pRecord->m_strText32 = builder.GetField(26);
    pRecord->m_strCost = builder.GetField(27);
    pRecord->m_strStockName = builder.GetField(28);
    pRecord->m_strRefPrice = builder.GetField(29);
    pRecord->m_strAmount = builder.GetField(30);
    AddToMirror(std::move(pRecord), builder.GetResult());
}

void CXMLParser_RtPosition::ShortRowEnd(CRecordBuilder& builder) const
{
    if (builder.GetResult() == NULL || builder.GetResult()->GetMirror() == NULL)
        return;
    auto pRecord = std::make_unique<CMirrorPositionRecord>();
    pRecord->m_strType = builder.GetField(0);
    pRecord->m_strStockID = builder.GetField(1);
    pRecord->m_strStockName = builder.GetField(2);
    FamiliesFromExtras(builder, 0, *pRecord);
    pRecord->m_strText32 = "0";
    pRecord->m_strCost = builder.GetExtra(20);
    pRecord->m_strRefPrice = builder.GetExtra(21);
    pRecord->m_strAmount = builder.GetExtra(22);
    AddToMirror(std::move(pRecord), builder.GetResult());
}

void CXMLParser_RtPosition::FamiliesFromExtras(const CRecordBuilder& builder, int nFirst,
    CMirrorPositionRecord& record)
{
    GroupFromExtras(builder, nFirst, FALSE, record.m_groups[CMirrorPositionRecord::GroupA]);
    GroupFromExtras(builder, nFirst + 5, FALSE, record.m_groups[CMirrorPositionRecord::GroupD]);
    GroupFromExtras(builder, nFirst + 10, FALSE, record.m_groups[CMirrorPositionRecord::GroupB]);
    GroupFromExtras(builder, nFirst + 15, TRUE, record.m_groups[CMirrorPositionRecord::GroupC]);
}

void CXMLParser_RtPosition::AddToMirror(std::unique_ptr<CMirrorPositionRecord> pRecord, CTradeResult* pResult) const
{
    SplitOddLots(*this, *pRecord);
    AppendToMirror(pRecord.release(), *pResult->GetMirror());
}
