// What each trade service offers, looked up by service id. The services'
// capabilities come with the trade login's service list; until then no
// service is known.
#pragma once

#include "platform/afx.h"

struct TSSERVICEINFO {
    CString strTSID;
    BOOL bLaunched;
};

class CTradeSvcCache {
public:
    // NULL for a service not known.
    TSSERVICEINFO* GetTSServiceInfo(LPCTSTR lpszTSID);
};
