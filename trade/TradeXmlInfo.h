// The trade server's XML info answers: one row of field texts per /Info/Data
// element, the fields in their order.
#pragma once

#include "platform/core/String.h"

#include <vector>

typedef std::vector<CString> TradeXmlInfoRow;

// FALSE when the text is no XML; rows are appended to pRows.
BOOL ReadTradeXmlInfo(const CString& strXml, std::vector<TradeXmlInfoRow>& rows);
