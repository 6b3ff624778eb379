// CBrokerCall: one endpoint request's HTTP exchange, filled by the request
// cycle and the transport.
#pragma once

#include "platform/afx.h"

class CXMLParser;

// The kinds of transport failure, each reported with its own string.
enum BrokerFailure {
    BROKER_FAILURE_OTHER = 0,
    BROKER_FAILURE_NETWORK = 1,
    BROKER_FAILURE_STATUS = 2,
    BROKER_FAILURE_ENCRYPT = 3,
    BROKER_FAILURE_INFLATE = 4,
    BROKER_FAILURE_DECRYPT = 5,
};

#define BROKER_ERROR_TRANSPORT 8200

class CBrokerCall {
public:
    CBrokerCall() = default;
    CBrokerCall(LPCTSTR lpszURL, LPCTSTR lpszBody, LPCTSTR lpszLogBody, int nTimeout, BOOL bEncrypt,
        CXMLParser* pEndpoint);

    // Error code 8200 and the string of the kind; the system error and the
    // HTTP status fill the texts that show them.
    void SetFailure(BrokerFailure kind, DWORD dwSystemError, int nStatus);
    // The form as logs show it: the endpoint's masked form where it gave
    // one, else the transport's.
    CString LoggedBody() const;

    CString m_strURL;
    CString m_strBody;
    CString m_strLogBody;
    int m_nTimeout = 0;
    BOOL m_bEncrypt = FALSE;
    CString m_strReply;
    const BYTE* m_pRawReply = NULL;
    int m_nRawReplyLength = 0;
    int m_nDuration = 0;
    int m_nErrorCode = 0;
    CString m_strErrorText;
    CXMLParser* m_pEndpoint = NULL;
};
