// The application and user settings store of the module manager.
#pragma once

#include "platform/afx.h"

class CAppSettings {
public:
    CAppSettings();
    ~CAppSettings();

    // The stored user name; the logout helpers clear it.
    CString& GetSetName() { return m_strSetName; }
    void SetAutoPro(int nAutoPro);
    int GetAutoPro() const;
    // A non-empty key replaces the stored quote-server key first.
    CString QuoteServerKey(LPCTSTR lpszKey);

    // The login values: a non-empty text replaces the value first; the
    // result is the value.
    CString GetSetKey(const CString& strNew = CString());
    CString GetSetAppID(const CString& strNew = CString());
    CString GetSetExchID(const CString& strNew = CString());
    CString GetSetNewsID(const CString& strNew = CString());
    CString GetSetDefExchPush(const CString& strNew = CString());
    CString GetSetUserIDFull(const CString& strNew = CString());
    CString GetSetRTConnectParam(const CString& strNew = CString());

    // 0 automatic push, 1 HTTP, 2 HTTP automatic.
    int GetRTDataMode() const { return m_nRTDataMode; }
    void SetRTDataMode(int nMode) { m_nRTDataMode = nMode; }
    // With HTTP chosen by hand: 0 pulling, 1 streaming.
    int GetNonAutoRTOption() const { return m_nNonAutoRTOption; }
    void UpdateRTDataMode();
    // 1 once the application's init state was reported to the login server.
    int GetAppInitSent() const { return m_nAppInitSent; }
    void SetAppInitSent(int nSent) { m_nAppInitSent = nSent; }

    // The shown server messages' keys ("RTMsgReaded", joined by ";").
    void ExchangeReadRTMessages(CStringList& list, BOOL bLoad);
    // The confirmed system-message sequence; -1 reads.
    int GetSetSysMsgSeq(int nNew = -1);
    // The sequence of a message source's messages ("RTMsg-<source>"); -1 reads.
    int GetSetRTMsgSeq(LPCTSTR lpszSource, int nNew = -1);
    // The last handled forced logout's frame time; an empty text reads.
    CString GetSetForceLogout(LPCTSTR lpszNew);

private:
    CString m_strSetName;
    CString m_strZNKey;
    CString m_strKey;
    CString m_strAppID;
    CString m_strExchID;
    CString m_strNewsID;
    CString m_strDefExchPush;
    CString m_strUserIDFull;
    CString m_strRTConnectParam;
    int m_nRTDataMode;
    int m_nNonAutoRTOption;
    int m_nAutoRT;
    int m_nAppInitSent;
    int m_nSysMsgSeq;
};
