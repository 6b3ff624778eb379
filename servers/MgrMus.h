// The login module.
#pragma once

#include "servers/MgrBase.h"

class CMgrMus : public CMgrBase {
public:
    CMgrMus();

    // The login library starts on the module thread; its proxy reports to
    // the module's window once that exists.
    BOOL InitPre(int* pbContinue) override;
    BOOL InitPos(CWnd* pFrame) override;
    BOOL TermPre() override;
    BOOL TermPos() override;
    BOOL Connect(BOOL bConnect, int nParam) override;
    int GetConnState() override;
    void SetConnState(int nState) override;

    // With bSkip, 1 at once.
    int ShowServerSettings(BOOL bSkip);
    int GetServerAddress(CString& strServer, CString& strPath);

    // The default server group or the one after pszGroup; on success the
    // quote-feed module's address record is filled again.
    BOOL ChangeServerGroup(BOOL bDefault, LPCTSTR lpszGroup);
    void SetAppInitState(int nState);
    // Logs out when logged in, then logs in again silently.
    void DoReLogin();
};
