#include "servers/MgrMus.h"

#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSProxy.h"

CMgrMus::CMgrMus() : CMgrBase("CMgrMus") {}

BOOL CMgrMus::Connect(BOOL bConnect, int nReason)
{
    if (!bConnect)
        return MUSLogout(GetSafeHwnd()) || !MUSIsLogin();
    return TRUE;
}

int CMgrMus::GetConnState()
{
    return MUSGetConnState();
}

void CMgrMus::SetConnState(int nState)
{
    if (MUSGetConnState() != nState)
        MUSSetConnState(nState);
    m_nConnState = nState;
}

int CMgrMus::ShowServerSettings(BOOL bSkip)
{
    return bSkip ? 1 : IDCANCEL;
}

int CMgrMus::GetServerAddress(CString& strServer, CString& strPath)
{
    strServer.Empty();
    strPath.Empty();
    return FALSE;
}
