// The reply blocks that the account and subscription pages hand on as they
// stand: a Data element as the result's information block, or the Result
// element's text as character data where the records would be.
#pragma once

#include "platform/core/String.h"

#include <pugixml.hpp>

class CTradeResult;

// The element as its Big5 bytes came, attributes in single quotes.
CString ElementXml(pugi::xml_node element);
// "<Info>" + the first Data element of RESULT + "</Info>"; FALSE without one.
BOOL DataElementAsInfo(pugi::xml_node result, CTradeResult* pResult);
// "<Info><Data><![CDATA[" + the text of RESULT + "]]></Data></Info>" in
// place of the records; a "]]>" inside the text is split so the section
// stays whole. FALSE when RESULT is no element.
BOOL ResultTextAsRecords(pugi::xml_node result, CTradeResult* pResult);
