#include "servers/MgrMus.h"

#include "app/muApp.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSProxy.h"

namespace {
const char kProxyName[] = "MUSProxy";
}

CMgrMus::CMgrMus() : CMgrBase("MgrMus") {}

BOOL CMgrMus::InitPre(int* pbContinue)
{
    CMgrBase::InitPre(pbContinue);
    if (!MUSInit(AfxGetInstanceHandle(), CmuApp::GetAppId().IsEmpty() ? "ZULKOR" : (LPCTSTR)CmuApp::GetAppId(),
            kProxyName)
        && pbContinue != NULL)
        *pbContinue = FALSE;
    return TRUE;
}

BOOL CMgrMus::InitPos(CWnd* pFrame)
{
    if (!CMgrBase::InitPos(pFrame))
        return FALSE;
    return MUSPInit(m_hWnd, 0, kProxyName);
}

BOOL CMgrMus::TermPre()
{
    MUSPFini();
    return CMgrBase::TermPre();
}

BOOL CMgrMus::TermPos()
{
    MUSFini();
    return CMgrBase::TermPos();
}

BOOL CMgrMus::Connect(BOOL bConnect, int)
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
