#include "connector/XMLParser_UnderwritingOrder.h"

#include "connector/ReplyBlocks.h"

BOOL CXMLParser_UnderwritingOrder::ParseData(pugi::xml_node result, CTradeResult* pResult)
{
    return ResultTextAsRecords(result, pResult);
}
