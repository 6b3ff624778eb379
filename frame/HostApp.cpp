#include "frame/HostApp.h"

#include "app/GlobalServices.h"
#include "app/MucMgr.h"
#include "outside/KWSymbolAlertData/KWSymbolAlertData.h"
#include "outside/MULog/MULog.h"
#include "outside/muKWSymbolAlertMgr/muKWSymbolAlertMgr.h"

namespace {
const CMULog s_log;
}

CHostApp::CHostApp() : m_pOwner(NULL) {}

void CHostApp::SetOwner(CFrameMgr* pOwner)
{
    m_pOwner = pOwner;
    if (m_pTradeService == nullptr)
        m_pTradeService = std::make_unique<CPluginTradeService>();
}

int CHostApp::GetLoginState()
{
    return 2;
}

CString CHostApp::GetAppValue(CString)
{
    return CString();
}

CString CHostApp::GetUserValue(CString)
{
    return CString();
}

int CHostApp::Reserved3()
{
    return 0;
}

int CHostApp::Reserved4()
{
    return 0;
}

void* CHostApp::GetFontService()
{
    return NULL;
}

IKWFrameService* CHostApp::GetFrameService()
{
    return NULL;
}

CMenu* CHostApp::BuildSymbolMenu(CString)
{
    return NULL;
}

BOOL CHostApp::OpenLink(CString, int)
{
    return FALSE;
}

BOOL CHostApp::SearchSymbol(HWND, CString&, CString&, int)
{
    return FALSE;
}

void CHostApp::EditSymbolLists(CWnd*) {}

void CHostApp::NotifySymbolListsChanged(BOOL, const CString&) {}

void CHostApp::AddSymbolToList(HWND, const CString&, BOOL) {}

void CHostApp::TrackSymbolMenu(CMenu*, int, int, int, CWnd*) {}

BOOL CHostApp::CanShowModal()
{
    return FALSE;
}

BOOL CHostApp::AddListener(IKWAppListener*)
{
    return FALSE;
}

BOOL CHostApp::RemoveListener(IKWAppListener*)
{
    return FALSE;
}

void* CHostApp::GetService(int nID)
{
    switch (nID) {
    case KWAPP_SERVICE_ALERTMGR:
        return GetMucMgr()->GetAlertMgr();
    case KWAPP_SERVICE_SYMBOLALERTMGR:
        if (IKWSymbolAlertMgr* pMgr = GetIKWSymbolAlertMgr())
            return pMgr;
        s_log(MULOG_LEVEL_ERROR).Write("Get IKWSymbolAlertMgr fail!");
        return NULL;
    case KWAPP_SERVICE_SYMBOLALERTDATA:
        return GetIKWSymbolAlertData();
    case KWAPP_SERVICE_SETTINGS:
        if (m_pSettingService == nullptr)
            m_pSettingService = std::make_unique<CHostSettingService>();
        return static_cast<IHostSettingService*>(m_pSettingService.get());
    default:
        return NULL;
    }
}

IKWTradeService* CHostApp::GetTradeService()
{
    return m_pTradeService.get();
}

int CHostApp::Reserved19()
{
    return 0;
}
