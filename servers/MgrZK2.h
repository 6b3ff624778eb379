// The trading-server manager: drives the trading libraries ZKObj and
// ZKProxy2, keeps one trade-service object per service of the proxy, logs
// the services in and out, keeps their connection states and relays the
// proxy's notification 0x496 to the windows registered with it.
#pragma once

#include "outside/ZKProxy2/ZKProxy2.h"
#include "servers/MgrBase.h"
#include "servers/NotifyWndList.h"
#include "trade/TradeLoginSettings.h"

class CTradeSvcMuc2;
class RUVUidInfo;

// Menu commands of the services' popups: login 1950 + i, logout 1975 + i,
// password change 1820 + i, for the first 25 services.
#define ID_TRADE_LOGIN_FIRST 1950
#define ID_TRADE_LOGOUT_FIRST 1975
#define ID_TRADE_CHANGEPWD_FIRST 1820
#define ID_TRADE_MENU_SERVICES 25
#define WM_ZK2_CHANGEPWD 0x5AE
#define WM_ZK2_CADIALOG 0x5B4

class CMgrZK2 : public CMgrBase {
public:
    CMgrZK2();
    ~CMgrZK2() override;

    BOOL InitPre(int* pbContinue) override;
    BOOL InitPos(CWnd* pParent) override;
    BOOL TermPre() override;
    BOOL TermPos() override;
    // Service 0.
    BOOL Connect(BOOL bConnect, int nParam) override;
    int GetConnState() override;
    void SetConnState(int nState) override;

    int GetServiceCount() const { return static_cast<int>(m_arServices.GetSize()); }
    CTradeSvcMuc2* GetService(int nIndex) const;
    // A service object made outside InitPos; the manager owns it.
    void AddService(CTradeSvcMuc2* pService) { m_arServices.Add(pService); }
    CTradeSvcMuc2* FindService(LPCTSTR pszTSID) const;
    int FindServiceIndex(LPCTSTR pszTSID) const;
    // Empty for a bad index.
    CString GetServiceID(int nIndex) const;
    // A non-empty strNew replaces the login id first.
    CString GetSetTradeUID(int nIndex, CString strNew);
    CTSPtr<ITSObject> GetServiceTSObject(int nIndex) const;
    CTSPtr<ITSObject> GetServiceTSObject(LPCTSTR pszTSID) const;
    void SetLastError(CString str) { m_strLastError = std::move(str); }
    void ClearLastErrorText() { m_strLastError.Empty(); }
    CString GetLastError() const { return m_strLastError; }
    int GetLoginCode() const { return m_nLoginCode; }
    // The text of <tag>...</tag> (empty for <tag/>) in the last login's trade
    // information; FALSE when the tag is absent.
    BOOL GetLoginValue(LPCTSTR pszTag, CString& strText) const;
    int GetLastErrorCode() const { return m_nErrCode; }
    CRequestTracker& GetTracker() { return m_tracker; }

    BOOL ConnectService(int nIndex, BOOL bConnect, int nMode);
    // 0 when the service or its object is missing.
    int TradeConnState(int nIndex);
    // Stores and announces a state; the same state again only with bForce.
    void TradeConnState(int nIndex, int nState, BOOL bForce);
    BOOL SetTradeDataProcessing(int nIndex, BOOL bStart);

    void AddNotifyWnd(UINT nMsg, HWND hWnd);
    void RemoveNotifyWnd(UINT nMsg, HWND hWnd);
    LRESULT SendNotifyWndMsg(UINT nMsg, WPARAM wParam, LPARAM lParam);
    // One popup per service; FALSE when pMenu has no menu.
    BOOL BuildServiceMenu(CMenu* pMenu);
    void RequestServiceUpdate(int nIndex, int nKind);
    // An empty TSID asks every service.
    void RequestServiceUpdate(LPCTSTR pszTSID, int nKind);
    void NotifyTimeChange(LPCTSTR pszTSID);
    int GetServiceValue(LPCTSTR pszTSID, int nKey);
    void RefreshServiceNames();

    // The start-up registration of the broker edition's services with the
    // module manager: their number.
    int RegisterTradeServices();
    int ShowServerSettings(CWnd* pParent, int nService, int nPage, int nFlag);
    // The last server and path of service 0, else of the registry.
    int GetServerAddress(CString& strServer, CString& strPath);

    // Login and logout.
    void SetLoginValues(const CTradeLoginValues& values) { m_login.m_values = values; }
    // Loaded at start; the login dialogs edit and save it.
    CTradeLoginSettings& GetLoginSettings() { return m_login; }
    // nMode 0: the user's login, through the trade login dialog.
    BOOL DoTradeConnect(int nIndex, int nMode);
    // nType -1 takes the login type from the method; nTradeOnly -1 is 0 in
    // the broker edition and 1 otherwise.
    BOOL HandleConn(int nIndex, CWnd* pWnd, BOOL bNewLogin, int nType, int nTradeOnly);
    BOOL HandleConnResult(int nIndex, ITSResultLogin* pLogin, BOOL bTradeOnly, CWnd* pWnd, BOOL bNewLogin);
    // The login answer's key, certificate records and, for the main UID, the
    // trade extra "MultiUID" and the associated accounts of its file.
    void StoreIdentityLogin(RUVUidInfo& identity, ITSResultLogin& login, const CString& strUID);
    BOOL DoTradeDisconnect(int nIndex, BOOL bSilent);
    BOOL TradeLogout(int nIndex);
    BOOL SendLogoutRequest(int nIndex);
    BOOL ReloginService(CString strTSID, int nIndex, CWnd* pWnd, int nType);
    // The same login under whatever account the login values now name.
    BOOL LoginService(CString strTSID, int nIndex, CWnd* pWnd, int nType);
    // The request's account text: the chosen kind's id, after its branch where the kind has one.
    CString GetRequestAccount() const;

    // Password change and certificate checks.
    BOOL ChangePwd(int nIndex, LPCTSTR pszNewPwd, LPCTSTR pszAccount, BOOL bUseID, LPCTSTR pszID);
    BOOL UpdateAccountPassword(int nIndex, LPCTSTR pszAccount, LPCTSTR pszID, LPCTSTR pszNewPwd);
    BOOL PostChangePwdIfRequired(int nIndex, BOOL bMatchOnly, const ZKP_ACCOUNT_INFO* pAccount);
    // Runs the password dialog when an account must change its password.
    BOOL CheckForcedPwdChange(int nIndex, int* pnResult);
    // bKeepResult: TRUE whatever the user did, the policy deciding a logout;
    // otherwise FALSE, the last error telling of a change made.
    BOOL ShowChangePwdDialog(int nIndex, BOOL bForced, LPARAM lParam, BOOL bKeepResult);
    // The certificate records of the service's trade types; a required
    // certificate must pass its plug-in's state check.
    BOOL SetupCA(int nIndex);
    // The same for the first account of kind nType alone; TRUE.
    BOOL SetupTypeCA(int nIndex, int nType);
    // Command 7002 to the active service's certificate plug-in, for its trade
    // identity; FALSE for any other command or without a plug-in.
    BOOL CAPluginCommand(int nCmd, CString strArg);
    // Both flags are set anew from the record of nType.
    BOOL ProcessCAInfo(ITSObject* pObject, int nType, BOOL* pbRequire, BOOL* pbCheck);
    // nType -1: the first record of types 1 to 3. The state and, for states
    // 1 and -1, the certificate's sequence number; FALSE without a plug-in
    // that answers.
    BOOL QueryCAStatus(int* pnState, int nType, CString& strCert);
    BOOL CheckCAStatus(int nType);
    // Reports the certificate's sequence number; failures are only logged.
    void SendTwoStageCertificationLog(CString strCASeqno);
    // The brokerage's notice of a trade type 1 to 3, in that type's one
    // modeless dialog; FALSE for another type.
    BOOL ShowCANotice(LPCTSTR pszText, int nType);
    // Signs the record's initial sign string with its plug-in and has the
    // server verify it. TRUE once the server answered; its refusal is then
    // the last error.
    BOOL SignCheck(ITSObject* pObject, const ZKP_CA_INFO* pCA);
    void ReleaseCAPlugins(int nIndex);

    // Additional trade identities of a service. Without a password the
    // identity password dialog asks until a login succeeds or is cancelled.
    BOOL ConnectUID(LPCTSTR pszTSID, LPCTSTR pszID, LPCTSTR pszPwd, BOOL bConnect, CWnd* pWnd);
    // The answer goes to the service's identity only, never to its object.
    BOOL HandleConnUID(LPCTSTR pszTSID, LPCTSTR pszID, LPCTSTR pszPwd, CWnd* pWnd);
    // The entry is logged out and its accounts dropped once the logout is sent.
    BOOL HandleDisconnUID(LPCTSTR pszTSID, LPCTSTR pszID, CWnd* pWnd);
    // A UID the identity does not hold as logged in changes nothing.
    BOOL SwitchUID(LPCTSTR pszTSID, LPCTSTR pszUID);

    // Stored login values.
    // Main-window command 6422: the active service logged in again under
    // another account of the same brokerage.
    BOOL LoginOtherAccount();
    // Command 11069, the futures and options login of the user's account;
    // FALSE when another modal dialog is open, without an active service,
    // its configuration or the frame manager.
    BOOL LoginOtherAccountEx();
    BOOL GetWebLoginPath(CString& strUrl);
    BOOL GetExtraValue(CString strName, CString& strValue);
    BOOL GetLastServer(CString& strServer, CString& strPath, int nIndex, BOOL bUseRegistry);

protected:
    // The proxy's service list; tests put a list of their own in its place.
    virtual int GetProxyServiceCount();
    virtual BOOL GetProxyServiceInfo(int nIndex, ZKP_TSINFO* pInfo);
    // Where a stored state is shown to the user: tray, status bar, notices.
    virtual void ShowConnState(int nState, const CString& strTSID);
    // The service the certificate checks ask about: the trade workspace's.
    virtual CString GetActiveTSID() const;
    afx_msg LRESULT OnTradeNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangePwdRequest(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnCADialogRequest(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    BOOL RunTradeLoginDialog(int nIndex);
    // Logs a refused login and sets its text as the last error.
    void SetLoginRefusal(ITSResultLogin& login, LPCTSTR pszPrefix);
    // Sends a request and waits for its result: the request cycle of every
    // trading request, each failing step logged with pszPrefix and set as
    // the last error from the template string. With bLabelledCode a refused
    // request's error is the trade manager's text for its code, else its
    // code and message under their labels.
    CTSPtr<ITSResult> RunRequest(ITSRequest* pRequest, LPCTSTR pszPrefix, UINT nTemplateID, BOOL bLabelledCode = FALSE);
    void DeleteServices();
    BOOL RunServiceLogin(const CString& strTSID, int nIndex, CWnd* pWnd, int nType, BOOL bNewLogin);

    CArray<CTradeSvcMuc2*, CTradeSvcMuc2*> m_arServices;
    CRequestTracker m_tracker;
    CString m_strLastError;
    CString m_strLoginInfo;
    int m_nLoginCode;
    int m_nErrCode;
    CNotifyWndList m_arNotifyWnd;
    CPtrArray m_arCANotice;
    CTradeLoginSettings m_login;
};

// The trade login dialogs' name for the manager.
using CMgrZK = CMgrZK2;
