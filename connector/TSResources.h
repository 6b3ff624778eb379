// The connector's TEXTFILE resources (3000 to 3003), Big5 with CR LF line
// ends, carried in the library itself; its string table is
// ConnectorStrings.h.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"

#define IDR_TS_COLORSET 3000
#define IDR_TS_TRADE_LAYOUT 3001
#define IDR_TS_EMPTY_LAYOUT 3002
#define IDR_TS_EMPTY_LAYOUT2 3003

class CTSResources {
public:
    // The bytes of a TEXTFILE resource; FALSE when it is missing or empty.
    static BOOL FindText(UINT nId, CString& strText);
};
