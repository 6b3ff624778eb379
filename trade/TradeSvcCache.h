// What the terminal keeps of each trade service by service id, made on the
// service's first use and kept until the frame manager ends: whether a
// brokerage program's launch started its login.
#pragma once

#include "platform/afx.h"

#include <map>
#include <string>

struct TSSERVICEINFO {
    CString strTSID;
    BOOL bLaunched = FALSE;
};

class CTradeSvcCache {
public:
    // NULL for an empty id.
    TSSERVICEINFO* GetTSServiceInfo(LPCTSTR lpszTSID);

private:
    std::map<std::string, TSSERVICEINFO> m_services;
};
