// The application and user settings store: the account, the values of the
// last login, the proxy and real-time connection choices. Registry section
// "Settings" of the user's key holds all but the secrets (password, key,
// proxy password), which live in the secrets file.
#pragma once

#include "html/ConnectionSettings.h"
#include "platform/afx.h"

struct MUS_LOGIN_RESULT;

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
    // The clock timer's name for the login expiry text above.
    CString ExpiryTime(CString strSet) { return GetSetAutoLogoutTime(strSet); }
    CString GetSetRTConnectParam(CString strNew = CString());
    // The trade login's account id and futures password, and the two values
    // the brokerage launch command hands the web trade link.
    CString GetSetTradePID(CString strNew = CString());
    CString GetSetTradeFutOptPass(CString strNew = CString());
    CString GetSetLaunchValue(CString strNew = CString());
    // The login values a brokerage launch hands over, held for this run only
    // and never written; a non-empty strNew replaces the value first.
    CString LaunchUser(CString strNew = CString());
    CString LoginSecret(CString strNew = CString());
    CString LoginCode(CString strNew = CString());
    CString LaunchKey(CString strNew = CString());
    CString LaunchToken(CString strNew = CString());
    void SetLaunched(BOOL bLaunched) { m_bLaunched = bLaunched; }
    BOOL IsLaunched() const { return m_bLaunched; }
    // A non-zero nNew becomes the trade login's method; the result is it.
    int SetTradeMethod(int nNew);
    // The login type is the trade login's method.
    int GetLoginType() { return SetTradeMethod(0); }
    // The full user id the main windows last loaded their pages for.
    CString GetPageUserID() const { return m_strPageUserID; }
    void SetPageUserID(const CString& strID) { m_strPageUserID = strID; }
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
    void SetActReportStyle(int nStyle) { m_nActReportStyle = nStyle; }
    // "ShowPopup": the system popups are shown at all.
    BOOL GetShowPopup() const { return m_bShowPopup; }
    void SetShowPopup(BOOL bShow) { m_bShowPopup = bShow; }
    // 0 until the login server's follow-up notice after a login.
    int GetPostLoginDone() const { return m_nPostLoginDone; }
    void SetPostLoginDone(int nDone) { m_nPostLoginDone = nDone; }
    // The options the login server library keeps: automatic trading, the
    // report notices (bit 2: shown at all), the kinds it warns of (bit 1
    // order reports, bit 2 fill reports), flash and sound.
    static int GetAutoTrade();
    static BOOL SetAutoTrade(int nValue);
    static int GetActReportAuto();
    static BOOL SetActReportAuto(int nValue);
    static int GetActReportWarn();
    static BOOL SetActReportWarn(int nValue);
    static int GetActReportLight();
    static BOOL SetActReportLight(int nValue);
    static int GetActReportSound();
    static BOOL SetActReportSound(int nValue);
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
    static BOOL SetLoginInfoInt(int nFlag, int nValue);

    // The login values of a login result; empty texts change nothing.
    void SetFromLoginResult(const MUS_LOGIN_RESULT* pRecord);
    // "AutoTrade" to and from the login server library's option.
    void ExchangeAutoTrade(BOOL bLoad);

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
    CString m_strPageUserID;
    CString m_strLaunchValue;
    CString m_strLaunchToken;
    CString m_strLaunchUser;
    CString m_strLoginSecret;
    CString m_strLoginCode;
    CString m_strLaunchKey;
    BOOL m_bLaunched = FALSE;
    int m_nSysMsgSeq;
    int m_nPostLoginDone;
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
