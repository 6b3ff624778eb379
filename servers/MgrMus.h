// The login module.
#pragma once

#include "servers/MgrBase.h"

class CMgrMus : public CMgrBase {
public:
    CMgrMus();

    BOOL Connect(BOOL bConnect, int nReason) override;
    int GetConnState() override;
    void SetConnState(int nState) override;

    // With bSkip, 1 at once.
    int ShowServerSettings(BOOL bSkip);
    int GetServerAddress(CString& strServer, CString& strPath);
};
