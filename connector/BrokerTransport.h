// CBrokerTransport: posts an endpoint's form to the brokerage service and
// decodes the reply (gzip, M1), or prepares and decodes the same for the
// proxy's own socket.
#pragma once

#include "connector/BrokerCall.h"
#include "platform/afx.h"

class CBrokerTransport {
public:
    CBrokerTransport(BOOL bEncryptDirect, BOOL bEncryptSocket, LPCTSTR lpszMethod);

    void SetProxyInfo(LPCTSTR lpszProxy, LPCTSTR lpszBypass, LPCTSTR lpszText3, LPCTSTR lpszText4);
    // Certificates trusted besides the system's; the key settings' CAFile
    // by default.
    void SetCAFile(LPCTSTR lpszCAFile) { m_strCAFile = lpszCAFile != NULL ? lpszCAFile : ""; }

    // TRUE with the reply in the call; FALSE with its failure set, except
    // when no client could be opened (error code left 0).
    BOOL Send(CBrokerCall& call) const;
    // Header pairs are appended to headers (name, value, ...); the body
    // belongs to the caller, who frees it with delete[].
    BOOL PrepareSocketCall(CBrokerCall& call, CStringArray& headers, BYTE*& pBody, DWORD& dwLength) const;
    BOOL DecodeSocketReply(CBrokerCall& call, const CStringArray& headers) const;

    const CString& GetMethod() const { return m_strMethod; }

    // The form text for a log line: URL-decoded, with the values of the
    // secret fields (u4, t1, ca0 to ca5) masked.
    static CString LogForm(const CString& body);

private:
    BOOL PrepareBody(const CBrokerCall& call, BOOL bSwitch, CStringArray& headers, CByteArray& body) const;
    BOOL DecodeReply(BYTE* pData, int nLength, const CString& encMethod, const CString& encKey,
        CString& text) const;

    CString m_strProxy;
    CString m_strBypass;
    CString m_strText3;
    CString m_strText4;
    CString m_strCAFile;
    BOOL m_bAcceptGzip = TRUE;
    BOOL m_bEncryptDirect;
    BOOL m_bEncryptSocket;
    CString m_strMethod;
};
