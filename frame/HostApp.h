// The frame manager's application service, handed to the plug-ins and the
// alert libraries. Its trade service, its listeners and the login state
// answer; the other operations give their failure values.
#pragma once

#include "frame/KWApp.h"
#include "frame/HostSettingService.h"
#include "frame/PluginTradeService.h"

#include <memory>
#include <vector>

class CFrameMgr;

// The services GetService answers.
#define KWAPP_SERVICE_ALERTMGR 7
#define KWAPP_SERVICE_SYMBOLALERTMGR 17
#define KWAPP_SERVICE_SYMBOLALERTDATA 18
#define KWAPP_SERVICE_SETTINGS 20

class CHostApp : public IKWApp {
public:
    CHostApp();

    // The trade service comes with the owner.
    void SetOwner(CFrameMgr* pOwner);
    CFrameMgr* GetOwner() const { return m_pOwner; }

    // 2: no main window to report a login.
    int GetLoginState() override;
    CString GetAppValue(CString strKey) override;
    CString GetUserValue(CString strKey) override;
    int Reserved3() override;
    int Reserved4() override;
    void* GetFontService() override;
    IKWFrameService* GetFrameService() override;
    CMenu* BuildSymbolMenu(CString strSymbol) override;
    BOOL OpenLink(CString strParam, int nKind) override;
    BOOL SearchSymbol(HWND hParent, CString& strSymbol, CString& strName, int nFlag) override;
    void EditSymbolLists(CWnd* pParent) override;
    void NotifySymbolListsChanged(BOOL bChanged, const CString& strWhat) override;
    void AddSymbolToList(HWND hParent, const CString& strSymbol, BOOL bGroup) override;
    void TrackSymbolMenu(CMenu* pMenu, int nFlag, int x, int y, CWnd* pWnd) override;
    BOOL CanShowModal() override;
    BOOL AddListener(IKWAppListener* pListener) override;
    BOOL RemoveListener(IKWAppListener* pListener) override;
    // 20: the alert modules' settings; no other service yet.
    void* GetService(int nID) override;
    IKWTradeService* GetTradeService() override;
    int Reserved19() override;

    // A logout (0) and a login (2) reach the listeners; other states do not.
    void NotifyLoginState(int nState);

private:
    CFrameMgr* m_pOwner;
    std::vector<IKWAppListener*> m_listeners;
    std::unique_ptr<CPluginTradeService> m_pTradeService;
    // Made on the first request for service 20.
    std::unique_ptr<CHostSettingService> m_pSettingService;
};
