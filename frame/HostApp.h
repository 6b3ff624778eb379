// The frame manager's application service, handed to the plug-ins and the
// alert libraries. The main window of its operations is the frame manager's
// first; without one they give their failure values. The operations that
// open dialogs do nothing while another dialog is open.
#pragma once

#include "frame/KWApp.h"
#include "frame/HostSettingService.h"
#include "frame/PluginTradeService.h"

#include <memory>
#include <vector>

class CFrameMgr;
class CMainFrame;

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
    // The main window's own commands go to it, any other answer (0 for a
    // dismissed menu too) to pWnd.
    void TrackSymbolMenu(CMenu* pMenu, int nFlag, int x, int y, CWnd* pWnd) override;
    BOOL CanShowModal() override;
    BOOL AddListener(IKWAppListener* pListener) override;
    BOOL RemoveListener(IKWAppListener* pListener) override;
    // 7 the alert manager, 17 and 18 the symbol-alert libraries, 20 the
    // alert modules' settings; NULL for any other.
    void* GetService(int nID) override;
    IKWTradeService* GetTradeService() override;
    int Reserved19() override;

    // A logout (0) and a login (2) reach the listeners; other states do not.
    void NotifyLoginState(int nState);

private:
    CMainFrame* GetMainFrame() const;

    CFrameMgr* m_pOwner;
    std::vector<IKWAppListener*> m_listeners;
    std::unique_ptr<CPluginTradeService> m_pTradeService;
    // Made on the first request for service 20.
    std::unique_ptr<CHostSettingService> m_pSettingService;
};
