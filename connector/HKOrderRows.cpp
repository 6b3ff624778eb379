/*
 * Turns the extras of an order row into its filled quantity, creation date and time, and state
 * flag. The two setters read and write the builder, so the row must have been read first;
 * CreateDateTime works on the XML row itself and needs no builder.
 */
#include "connector/HKOrderRows.h"

#include "connector/RecordBuilder.h"
#include "connector/XMLParser.h"

#include <cstdlib>

BOOL CHKOrderRows::IsPreOrder(const CRecordBuilder& builder)
{
    // Case does not matter, and an empty extra means the order is no pre-order.
    return builder.GetExtra(HK_ORDER_X_ISPREORDER).CompareNoCase("Y") == 0;
}

void CHKOrderRows::SetMatched(CRecordBuilder& builder)
{
    builder.SetField(9, IsPreOrder(builder) ? CString("0") : builder.GetExtra(HK_ORDER_X_QMATCHED));
}

void CHKOrderRows::SetCreateTimeAndState(CRecordBuilder& builder)
{
    CString date;
    CString time;
    if (CXMLParser::SplitDateTime(builder.GetExtra(HK_ORDER_X_CREATETIME), date, time)) {
        builder.SetField(12, date);
        builder.SetField(13, time);
    }
    // Set even when the creation time did not split.
    builder.SetField(14, CXMLParser::HighStateFlag(builder.GetExtra(HK_ORDER_X_STATE)));
}

void CHKOrderRows::CreateDateTime(pugi::xml_node row, int& nDate, int& nTime)
{
    CString date;
    CString time;
    nDate = 0;
    nTime = 0;
    // A missing attribute reads as empty text in pugixml, not as NULL.
    if (CXMLParser::SplitDateTime(row.attribute("CreateTime").value(), date, time)) {
        // Leading zeros vanish in the number: "090105" becomes 90105.
        nDate = std::atoi(date);
        nTime = std::atoi(time);
    }
}
