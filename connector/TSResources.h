// The connector's TEXTFILE resources (3000 to 3003), Big5 with CR LF line
// ends, and its logo banner (bitmap 2500), carried in the library itself; its
// string table is ConnectorStrings.h.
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
    // A new handle to bitmap 2500 with its grey shades mapped to the 3-D
    // colours; the caller owns it (DeleteObject).
    static HBITMAP LoadLogo();
};
