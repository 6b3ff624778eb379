// The values of the last trade login the login dialogs read and write: the
// login id of each kind, its suffix, the branch, the chosen kind, the
// remember options and the trade passwords. The registry keeps all but the
// passwords, and the ids and their suffix only while the account is
// remembered; the passwords go to the secrets file only while their keep
// flag is on.
#pragma once

#include "platform/afx.h"

// What a login request is built from.
struct CTradeLoginValues {
    int nMethod = 0;
    CString strBranch;
    CString strPID;
    CString strIVACNO;
    CString strFOID;
    CString strGenID;
    CString strSerial;
    CString strPassword;
};

class CTradeLoginSettings {
public:
    CTradeLoginValues m_values;
    BOOL m_bRemAcc = FALSE;
    BOOL m_bFutOptContinue = FALSE;
    BOOL m_bKeepPass = FALSE;
    BOOL m_bKeepFutOptPass = FALSE;
    CString m_strFutOptPass;

    void Load();
    void Save() const;

    // The id of a kind 1, 2, 4 or 8; an empty text for any other kind.
    CString GetID(int nKind) const;
    void SetID(int nKind, const CString& strID);
    // The id of the chosen kind.
    CString GetTradeID() const { return GetID(m_values.nMethod); }
    // A non-empty new value replaces the trade password or branch first; a
    // non-zero one the chosen kind. The stored value comes back.
    CString GetSetTradePassword(const CString& strNew);
    CString GetSetFutOptPassword(const CString& strNew);
    CString GetSetTradeBranch(const CString& strNew);
    int GetSetTradeMethod(int nNew);
};
