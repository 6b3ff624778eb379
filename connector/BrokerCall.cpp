#include "connector/BrokerCall.h"

#include "connector/BrokerTransport.h"
#include "connector/ConnectorStrings.h"

CBrokerCall::CBrokerCall(LPCTSTR lpszURL, LPCTSTR lpszBody, LPCTSTR lpszLogBody, int nTimeout, BOOL bEncrypt,
    CXMLParser* pEndpoint)
    : m_strURL(lpszURL != NULL ? lpszURL : "")
    , m_strBody(lpszBody != NULL ? lpszBody : "")
    , m_strLogBody(lpszLogBody != NULL ? lpszLogBody : "")
    , m_nTimeout(nTimeout)
    , m_bEncrypt(bEncrypt)
    , m_pEndpoint(pEndpoint)
{
}

CString CBrokerCall::LoggedBody() const
{
    return !m_strLogBody.IsEmpty() ? m_strLogBody : CBrokerTransport::LogForm(m_strBody);
}

void CBrokerCall::SetFailure(BrokerFailure kind, DWORD dwSystemError, int nStatus)
{
    m_nErrorCode = BROKER_ERROR_TRANSPORT;
    switch (kind) {
    case BROKER_FAILURE_NETWORK:
        m_strErrorText.Format(LoadConnectorString(IDS_TS_NETWORK_ERROR), static_cast<int>(dwSystemError));
        break;
    case BROKER_FAILURE_STATUS:
        m_strErrorText.Format(LoadConnectorString(IDS_TS_HTTP_STATUS), nStatus);
        break;
    case BROKER_FAILURE_ENCRYPT:
        m_strErrorText = LoadConnectorString(IDS_TS_ENCRYPT_ERROR);
        break;
    case BROKER_FAILURE_INFLATE:
        m_strErrorText = LoadConnectorString(IDS_TS_INFLATE_ERROR);
        break;
    case BROKER_FAILURE_DECRYPT:
        m_strErrorText = LoadConnectorString(IDS_TS_DECRYPT_ERROR);
        break;
    default:
        m_strErrorText = LoadConnectorString(IDS_TS_UNDEFINED_ERROR);
        break;
    }
}
