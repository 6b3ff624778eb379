// The quote-feed module.
#pragma once

#include "servers/MgrBase.h"

class CMgrZn : public CMgrBase {
public:
    CMgrZn();

    // Upper-cased; "TW" when empty.
    void SetLangCode(LPCTSTR lpszCode);
    CString GetLangCode() const { return m_strLangCode; }

    // Values of the login result for the next connect.
    void SetRTVersion(int nVersion) { m_nRTVersion = nVersion; }
    void SetDetectTime(int nSeconds) { m_nDetectTime = nSeconds; }
    void SetRTConnected(BOOL bConnected) { m_bRTConnected = bConnected; }
    // Comma-separated exchanges and frequencies, taken pairwise; FALSE when either is empty.
    BOOL SetPullFreq(CString strExch, CString strFreq);
    // The 518-byte quote-server address record, which the login module fills.
    BYTE* GetServerRecord() { return static_cast<BYTE*>(m_pData); }

private:
    CString m_strLangCode;
    int m_nRTVersion;
    int m_nDetectTime;
    BOOL m_bRTConnected;
};
