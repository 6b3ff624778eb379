// The application and user settings store: the account, the values of the
// last login, the proxy and real-time connection choices. Registry section
// "Settings" of the user's key holds all but the secrets (password, key,
// proxy password), which live in the secrets file.
#pragma once

#include "html/ConnectionSettings.h"
#include "platform/afx.h"

class CAppSettings {
public:
    CAppSettings();
    ~CAppSettings();

    // A non-empty strNew replaces the value first; the result is the value.
    CString GetSetName(CString strNew = CString());
    CString GetSetPassword(CString strNew = CString());
    CString GetSetKey(CString strNew = CString());
    CString GetSetAppID(CString strNew = CString());
    CString GetSetExchID(CString strNew = CString());
    CString GetSetNewsID(CString strNew = CString());
    CString GetSetLastAuthTime(CString strNew = CString());
    // Empty, it is the default exchange list of the quote feed.
    CString GetSetDefExch(CString strNew = CString());
    CString GetSetDefExchPush(CString strNew = CString());
    CString GetSetUserIDFull(CString strNew = CString());
    CString GetSetServerTime(CString strNew = CString());
    CString GetSetAutoLogoutTime(CString strNew = CString());
    CString GetSetRTConnectParam(CString strNew = CString());
    // The logout helpers forget who was logged in.
    void ClearName() { m_strName.Empty(); }

    // The confirmed and the latest system-message sequence; a value other
    // than -1 is stored first.
    int GetSetSysMsgSeq(int nNew = -1);
    int GetSetSysMsgSeq2(int nNew = -1);
    // The sequence of a message source's messages ("RTMsg-<source>"); -1 reads.
    int GetSetRTMsgSeq(LPCTSTR lpszSource, int nNew = -1);

    // Bit value 2: the report list instead of toasts.
    int GetActReportStyle() const { return m_nActReportStyle; }
    // "ShowPopup": the system popups are shown at all.
    BOOL GetShowPopup() const { return m_bShowPopup; }
    // The login server's report notices (bit 2: shown at all) and the kinds
    // it warns of (bit 1 order reports, bit 2 fill reports).
    static int GetActReportAuto();
    static int GetActReportWarn();
    // 0 normal login, 1 automatic login, 2 the installation's automatic user.
    int GetAutoPro() const { return m_nAutoPro; }
    void SetAutoPro(int nAutoPro) { m_nAutoPro = nAutoPro; }
    int GetAppInitSent() const { return m_nAppInitSent; }
    void SetAppInitSent(int nSent) { m_nAppInitSent = nSent; }
    // The last trade login was a test account: no trade query follows it.
    BOOL IsTestAccount() const { return m_bTestAccount; }
    void SetTestAccount(BOOL bTest) { m_bTestAccount = bTest; }
    // Set once the login refresh of the base data has run.
    BOOL GetLoginRefreshed() const { return m_bLoginRefreshed; }
    void SetLoginRefreshed(BOOL bDone) { m_bLoginRefreshed = bDone; }
    // 0 automatic, 1 HTTP (NonAutoRTOption: 0 pulling, 1 streaming), 2 HTTP automatic.
    int GetRTDataMode() const { return m_nRTDataMode; }
    void SetRTDataMode(int nMode) { m_nRTDataMode = nMode; }
    int GetNonAutoRTOption() const { return m_connection.m_nNonAutoRTOption; }
    void UpdateRTDataMode();

    void GetConnectionSettings(CConnectionSettings& cs) const { cs = m_connection; }
    // Also recomputes the data mode.
    void SetConnectionSettings(CConnectionSettings cs);
    CConnectionSettings& GetConnection() { return m_connection; }

    // Pairs with an empty name or value are left out both ways.
    void SetExtraLoginValues(const CMapStringToString* pMap);
    void GetExtraLoginValues(CMapStringToString* pMap) const;

    // Numeric login value n of the login server; 0 when it has none.
    static int GetLoginInfoInt(int nFlag);

    // The keys of the server messages shown, "RTMsgReaded" joined by ";".
    void ExchangeReadRTMessages(CStringList& list, BOOL bLoad);
    // "ForceLogout": an empty pszNew reads, another text is written.
    CString GetSetForceLogout(LPCTSTR pszNew);

    // Loads everything, or saves it; empty texts never overwrite stored ones.
    void ExchangeRegistry(BOOL bLoad);

private:
    CString m_strName;
    CString m_strPassword;
    CString m_strKey;
    CString m_strAppID;
    CString m_strExchID;
    CString m_strNewsID;
    CString m_strLastAuthTime;
    CString m_strDefExch;
    CString m_strDefExchPush;
    CString m_strUserIDFull;
    CString m_strServerTime;
    CString m_strAutoLogoutTime;
    CString m_strRTConnectParam;
    int m_nSysMsgSeq;
    int m_nAutoPro;
    int m_nAppInitSent;
    int m_nSysMsgSeq2;
    int m_nRTDataMode;
    int m_nActReportStyle;
    BOOL m_bShowPopup;
    BOOL m_bLoginRefreshed;
    BOOL m_bTestAccount;
    CConnectionSettings m_connection;
    CMapStringToString m_extraLoginValues;
};
