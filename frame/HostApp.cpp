#include "frame/HostApp.h"

#include "app/GlobalServices.h"
#include "app/MucMgr.h"
#include "frame/FrameMgr.h"
#include "frame/MainFrame.h"
#include "outside/KWSymbolAlertData/KWSymbolAlertData.h"
#include "outside/MULog/MULog.h"
#include "outside/muKWSymbolAlertMgr/muKWSymbolAlertMgr.h"

#include <algorithm>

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
    CMainFrame* pFrame = m_pOwner != NULL ? m_pOwner->GetMainFrameAt(0) : NULL;
    if (pFrame == NULL)
        return 2;
    return pFrame->IsLoggedIn() ? 0 : 1;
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

BOOL CHostApp::AddListener(IKWAppListener* pListener)
{
    if (pListener == NULL || std::find(m_listeners.begin(), m_listeners.end(), pListener) != m_listeners.end())
        return FALSE;
    m_listeners.push_back(pListener);
    return TRUE;
}

BOOL CHostApp::RemoveListener(IKWAppListener* pListener)
{
    if (pListener == NULL)
        return FALSE;
    auto it = std::find(m_listeners.begin(), m_listeners.end(), pListener);
    if (it != m_listeners.end())
        m_listeners.erase(it);
    return TRUE;
}

// A listener may remove itself while it is told: the walk is over a copy.
void CHostApp::NotifyLoginState(int nState)
{
    if (nState != 0 && nState != 2)
        return;
    const std::vector<IKWAppListener*> listeners = m_listeners;
    for (IKWAppListener* pListener : listeners)
        if (std::find(m_listeners.begin(), m_listeners.end(), pListener) != m_listeners.end())
            pListener->OnLoginStateChanged(nState == 0);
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
