// The module manager: owns the eight server-connection modules and drives
// their life-cycle passes on the module thread and the main thread, and
// carries the environment services of start-up and shut-down (purge of old
// files, splash screens, launch commands, the pending update at exit).
#pragma once

#include "base/ModuleMgr.h"
#include "base/TextUtil.h"
#include "platform/mfc.h"
#include "html/AppSettings.h"
#include "servers/MgrAlert.h"
#include "servers/MgrDDE.h"
#include "servers/MgrMsg.h"
#include "servers/MgrMus.h"
#include "servers/MgrVEX.h"
#include "servers/MgrZK2.h"
#include "servers/MgrZn.h"
#include "servers/MgrZnQuote.h"

#include <deque>
#include <vector>

class CmuApp;
class CFrameMgr;
class CSplashThread;
class CMusServerList;
class CCmdLineParser;

class CMucMgr : public IModuleMgr {
public:
    CMucMgr();
    virtual ~CMucMgr();
    CMucMgr(const CMucMgr&) = delete;
    CMucMgr& operator=(const CMucMgr&) = delete;

    BOOL Init();
    BOOL InitPos(CWnd* pFrame) override;
    void Term() override;

    // Registration in the fixed order: login, quote feed, trade, alert, DDE,
    // message, query, quote automation.
    void RegisterModules();
    // The module list itself; tests drive the passes with modules of their own.
    void AddModule(CMgrBase* pModule) { m_modules.push_back(pModule); }
    void ClearModules() { m_modules.clear(); }
    const std::deque<CMgrBase*>& GetModules() const { return m_modules; }
    BOOL StartModuleThread();
    void StopModuleThread();
    BOOL IsModuleThreadRunning() const { return m_hModuleThread != NULL; }

    void ShowSplash(BOOL bClosing, BOOL bUnused = FALSE) override;
    void CloseSplash() override;
    CSplashThread* GetSplashThread() const { return m_pSplash; }

    void PurgeOldFiles(const CString& strFolder, const CString& strPattern, BOOL bRecursive);
    BOOL IsFolderEmpty(const CString& strFolder);
    BOOL HandleYQLCmd();
    void RunPendingSetup();
    void LoadServerConfig();
    void FreeServerConfig();

    // Maintenance command line and installation checks. TRUE when a command
    // of the table ran; the process then ends without a window.
    BOOL ProcessMaintenanceCommands();
    BOOL ProcessMaintenanceCommands(CCmdLineParser& parser);
    BOOL CheckComponent();
    BOOL CommitStagedRegistry();
    void SetConnectionLimits();
    void SetKeepAliveTimeout();
    void SetEnableSelectHost(const CString& strValue);
    void SetMultiServerList(const CString& strValue);
    void MoveSettingsToUser();
    void MoveVersionHistoryToUser();
    BOOL AddPreviousVersionToHistory();
    void SetApPath();
    void UpdateSystemPages();
    void TransferOldUserLists();
    void ExportLoginServers();
    void CopyDataLibraries();

    CString GetLocalIPs() const override { return m_strLocalIPs; }
    CString GetProxyRegKey() const override { return m_strProxyRegKey; }
    CString GetVersionTag() const override { return m_strVersionTag; }
    CString GetVersionLangTag() const override { return m_strVersionLangTag; }
    BOOL GetInitResult() const { return m_bInitResult; }

    CMgrMus* GetMgrMus() { return &m_mgrMus; }
    CMgrZn* GetMgrZn() { return &m_mgrZn; }
    CMgrZK2* GetMgrZK() { return &m_mgrZK; }
    CMgrMsg* GetMgrMsg() { return &m_mgrMsg; }
    CMgrDDE* GetMgrDDE() { return &m_mgrDDE; }
    CMgrAlert* GetMgrAlert() { return &m_mgrAlert; }
    CMgrVEX* GetMgrVEX() { return &m_mgrVEX; }
    CMgrZnQuote* GetMgrZnQuote() { return &m_mgrZnQuote; }
    CAppSettings* GetAppSettings() { return &m_settings; }
    void SetLaunchText(const CString& strText) override { m_strLaunchText = strText; }
    const CString& GetLaunchText() const override { return m_strLaunchText; }
    CMuAlertMgr* GetAlertMgr() { return m_mgrAlert.getAlertMgr(); }
    CMusServerList* GetServerConfig() const override { return m_pServerConfig; }

private:
    static DWORD WINAPI ModuleThreadProc(LPVOID pParam);
    void ModuleThreadMain();

    CMgrMus m_mgrMus;
    CMgrZn m_mgrZn;
    CMgrZK2 m_mgrZK;
    CMgrMsg m_mgrMsg;
    CMgrDDE m_mgrDDE;
    CMgrAlert m_mgrAlert;
    CMgrVEX m_mgrVEX;
    CMgrZnQuote m_mgrZnQuote;
    std::deque<CMgrBase*> m_modules;
    CAppSettings m_settings;
    CString m_strLocalIPs;
    CString m_strProxyRegKey;
    CString m_strVersionTag;
    CString m_strVersionLangTag;
    HANDLE m_hModuleThread;
    CEvent m_evStop;
    CEvent m_evInitDone;
    CEvent m_evTermDone;
    BOOL m_bInitResult;
    CSplashThread* m_pSplash;
    CMusServerList* m_pServerConfig;
    CString m_strLaunchText;
};

// The one module manager of the process.
CMucMgr* GetMucMgr();

BOOL MucInitPre(CmuApp* pApp, CFrameMgr* pFrameMgr);
BOOL MucInitPos(CmuApp* pApp, CFrameMgr* pFrameMgr);
