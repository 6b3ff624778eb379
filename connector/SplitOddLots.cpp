#include "connector/SplitOddLots.h"

#include "connector/XMLParser.h"
#include "outside/ZKProxy2/include/MirrorPositionRecord.h"

namespace {

long long Quantity(const CString& text)
{
    return CXMLParser::ReadQuantity(text);
}

long long FloorDivide(long long value, long long unit)
{
    long long quotient = value / unit;
    if (value % unit != 0 && ((value < 0) != (unit < 0)))
        --quotient;
    return quotient;
}

} // namespace

void SplitOddLots(const CXMLParser& parser, CMirrorPositionRecord& record)
{
    if (CXMLParser::ReadQuantity(record.m_strType) != 5)
        return;
    int nFound = 0;
    long long unit = parser.GetLotSize(record.m_strStockID, &nFound);
    if (nFound == 0 || unit == 0)
        return;
    MirrorQuantityGroup& whole = record.m_groups[CMirrorPositionRecord::GroupA];
    MirrorQuantityGroup& odd = record.m_groups[CMirrorPositionRecord::GroupD];
    long long total = Quantity(whole.m_strInfo1) + Quantity(odd.m_strInfo1) + Quantity(whole.m_strInfo4)
        + Quantity(odd.m_strInfo4) - Quantity(whole.m_strInfo5) - Quantity(odd.m_strInfo5);
    CString MirrorQuantityGroup::*const columns[] = { &MirrorQuantityGroup::m_strInfo2,
        &MirrorQuantityGroup::m_strInfo4, &MirrorQuantityGroup::m_strInfo3, &MirrorQuantityGroup::m_strInfo5 };
    for (CString MirrorQuantityGroup::*column : columns) {
        long long sum = Quantity(whole.*column) + Quantity(odd.*column);
        whole.*column = CXMLParser::QuantityText(unit * (sum / unit));
        odd.*column = CXMLParser::QuantityText(sum % unit);
    }
    long long lots = unit * FloorDivide(total, unit);
    whole.m_strCurrent = CXMLParser::QuantityText(lots);
    odd.m_strCurrent = CXMLParser::QuantityText(total - lots);
}
