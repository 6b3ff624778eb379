// One open message channel of the message manager.
#pragma once

#include "platform/afx.h"

class CMsgConn {
public:
    CMsgConn(LPCTSTR pszName, LPCTSTR pszTSID, LPCTSTR pszAddress, int nPort, LPCTSTR pszServerName, int nAccKind,
        int nDataMode, LPCTSTR pszWebAddress);

    // Negative: 0 and not connected; 100 and 101 connect, 200 to 202
    // disconnect, other states keep the flag.
    void SetState(int nState);

    CString m_strTSID;
    CString m_strName;
    CString m_strAddress;
    int m_nPort;
    CString m_strServerName;
    int m_nAccKind;
    int m_nDataMode;
    BOOL m_bConnected;
    int m_nState;
    CString m_strWebAddress;
};
