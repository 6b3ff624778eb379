// The login-server module: hands the configured servers to the login
// library, logs the user in silently or through the login dialog, and turns
// a login into the settings store's values and the data libraries'
// authorisation.
#pragma once

#include "servers/GuardedInt.h"
#include "outside/MUSProxy/MUSUpdateItem.h"
#include "servers/MgrBase.h"
#include "servers/MusUpdates.h"

class CMgrMus : public CMgrBase, public CMusUpdates {
public:
    CMgrMus();
    ~CMgrMus() override;

    // The login library starts on the module thread; its proxy reports to
    // the module's window once that exists.
    BOOL InitPre(int* pbContinue) override;
    BOOL InitPos(CWnd* pFrame) override;
    BOOL TermPre() override;
    BOOL TermPos() override;
    // FALSE: log out (nParam 0 asks first). TRUE: nParam 0 the login dialog,
    // else a silent login with the stored name and password.
    BOOL Connect(BOOL bConnect, int nParam) override;
    int GetConnState() override;
    void SetConnState(int nState) override;
    LRESULT OnDataNotify(WPARAM wParam, LPARAM lParam) override;

    // Set while a login runs; the notification icons open no menu then.
    const CGuardedInt& GetBusyFlag() const { return m_busy; }

    void DoReLogin();
    // New versions on the server: the update items are fetched again and,
    // when there are any, the frame manager offers the upgrades.
    void DiffVersion();
    // The newest offer for strName among the update items: its version,
    // title (the language), address and detail (the notes). FALSE when the
    // server offers none.
    BOOL FindNewestUpdate(CString strName, CString& strVersion, CString& strTitle, CString& strAddress,
        CString& strDetail);
    // The login server's password dialog; with bSkip TRUE at once. FALSE
    // when another modal dialog is open.
    BOOL RunChangePwdDialog(BOOL bSkip);
    // Starts a login on the active server; the result reaches pOwner's window
    // (the module's own without one) as 0x46E.
    BOOL HandleConn(CString strID, CString strPwd, CWnd* pOwner, LPCTSTR pszExtra);
    // 0 no exchange entitlement (logged out), 1 logged in, 2 a restart is needed.
    int HandleLoginResult(CWnd* pOwner, int nCode);
    // The default-login XML.
    void SerializeLoginData(CString& strXml);
    BOOL WriteAuthList(CString strKind, const BYTE* pRecords, int nCount);
    BOOL WriteHelpPaths(CMapStringToString* pMap);

    BOOL GetActiveServer(CString& strIP, CString& strPath);
    BOOL SelectBackupServer(int n);
    void RefreshServerList();
    int GetZNSInfo(BYTE* pRecord);
    void UpdateZNSInfo();
    BOOL ReadLoginInfo();
    BOOL SelectServerGroup(BOOL bDefault, LPCTSTR pszGroup);
    void SetExchServers();
    void ApplyQuoteApiQuota();
    void GetHeaderBlock(CString& strOut);
    void SetAppInitState(int nState);
    void SetSessionKey(CString strKey) { m_strSessionKey = strKey; }
    void GetLastErrorText(CString& strText);
    int ChangePwd(CString strNew);
    BOOL Abort();
    // The message string of a login error code; *pbRetry 1 when another
    // server may be tried.
    static UINT GetLoginMsgID(int nCode, int* pbRetry);

    // The server list the login dialog shows and picks from: records of
    // MUS_SERVER_RECORD_SIZE bytes; index -1 is the typed address.
    const BYTE* GetServerRecord(int nIndex) const;
    int GetServerCount() const { return m_nServerCount; }
    int GetActiveServerIndex() const { return m_nActiveServer; }
    void SetActiveServerIndex(int nIndex) { m_nActiveServer = nIndex; }
    CString GetDirectIP() const { return m_strDirectIP; }
    void SetDirectIP(CString strIP) { m_strDirectIP = strIP; }
    // An error of another login dialog for this one to show.
    int GetPendingError() const { return m_nPendingError; }
    void SetPendingError(int nCode) { m_nPendingError = nCode; }

    // With bSkip, 1 at once.
    int ShowServerSettings(BOOL bSkip);
    int GetServerAddress(CString& strServer, CString& strPath);

    // The login library asks through these: an installed application's
    // version ("version,language,id") and its configuration file's time
    // ("file,yyyymmddhhmmss" in UTC+8), and the latest system-message
    // sequence. pUser is the frame manager's application list, or NULL.
    static BOOL VersionInfoCallback(CString strKey, CString& strOut, void* pUser);
    static BOOL ConfigInfoCallback(CString strKey, CString& strOut, void* pUser);
    static BOOL SysMsgInfoCallback(CString strKey, CString& strOut, void* pUser);

    // Set by a data-set change that needs a restart; kept until the module starts again.
    static BOOL IsRestartNeeded();

    // Set while the upgrade notice window waits for version information;
    // the frame manager clears it when it posts that information.
    BOOL m_bVerInfoWanted;
    // A check the user asked for: its answer goes to the user information window.
    BOOL VersionCheck();

protected:
    afx_msg LRESULT OnCloseWaitEnded(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void TakeServerList();
    void ForgetServerList();
    BOOL OnServerCommand(const BYTE* pRecord);
    void FreeUpdates();

    int m_nServerCount;
    int m_nActiveServer;
    CString m_strDirectIP;
    long m_nClientID;
    CUpItemVector m_updates;
    int m_nPendingError;
    CGuardedInt m_busy;
    CString m_strSessionKey;
};
