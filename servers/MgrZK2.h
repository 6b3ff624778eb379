// The trade module: carries the login connection in the broker edition.
#pragma once

#include "servers/MgrZK.h"

class CMgrZK2 : public CMgrZK {
public:
    CMgrZK2();

    int RegisterTradeServices();
    int ShowServerSettings(CWnd* pParent, int nService, int nPage, int nFlag);
    int GetServerAddress(CString& strServer, CString& strPath);
};
