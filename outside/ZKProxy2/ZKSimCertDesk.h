// The simulated trading server's side of certificate logins: each login of
// an identity that needs a certificate is given a fresh signer key and
// initial sign string, kept in memory only, against which its sign checks
// are verified; the two-stage verifications reported are recorded.
#pragma once

#include "platform/core/String.h"

#include <map>
#include <mutex>
#include <vector>

class CZKSimCertDesk {
public:
    struct CDoubleVerify {
        CString m_strTSID;
        CString m_strAccount;
        CString m_strSeqNo;
    };

    static CZKSimCertDesk& Get();
    ~CZKSimCertDesk();

    // Replaces the signer's earlier challenge; FALSE without random bytes.
    BOOL Issue(const CString& strTSID, const CString& strSigner, CString& strKey, CString& strInitSign);
    // The signature must be the plug-in's over the issued sign string.
    BOOL Verify(const CString& strTSID, const CString& strSigner, const CString& strInitSign,
        const CString& strSignature);
    void RecordDoubleVerify(const CString& strTSID, const CString& strAccount, const CString& strSeqNo);
    std::vector<CDoubleVerify> GetDoubleVerifyLog();

private:
    struct CChallenge {
        CString m_strKey;
        CString m_strInitSign;
    };

    std::mutex m_lock;
    std::map<CString, CChallenge> m_challenges;
    std::vector<CDoubleVerify> m_doubleVerify;
};
