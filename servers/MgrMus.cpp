#include "servers/MgrMus.h"

#include "app/GlobalServices.h"
#include "app/muApp.h"
#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "servers/AppSettings.h"
#include "servers/MgrZn.h"

namespace {
const char kProxyName[] = "MUSProxy";
const CMULog s_log;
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

BOOL CMgrMus::ChangeServerGroup(BOOL bDefault, LPCTSTR lpszGroup)
{
    BOOL bChanged = bDefault ? MUSServerGroupDefault() : MUSServerGroupNext(lpszGroup != NULL ? lpszGroup : "");
    if (bChanged)
        MUSGetZNSInfo(GetMgrZn()->GetServerRecord());
    return bChanged;
}

void CMgrMus::SetAppInitState(int nState)
{
    GetAppSettings()->SetAppInitSent(1);
    MUSAppInitState(nState);
}

void CMgrMus::DoReLogin()
{
    s_log(16).Write("Mus Do ReLogin");
    if (GetServerConnState() != 0)
        LogoutServer(1);
    ToggleServerConnection(1);
}
