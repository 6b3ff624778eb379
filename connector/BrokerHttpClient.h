// CBrokerHttpClient: one HTTP/1.1 POST over libcurl, made for one exchange.
// TLS is used for the https scheme and for an explicit port 443, and the
// server's certificate is always verified. The connection stays open for
// the next exchange with the same server, on whichever thread.
#pragma once

#include "platform/afx.h"

// Replies are refused past this size, raw or inflated, so that a hostile
// server cannot take all memory.
#define BROKER_MAX_REPLY_SIZE (64u * 1024u * 1024u)
#define BROKER_REPLY_INITIAL 2048

// System errors of a failed exchange, numbered as WinINet numbers them.
#define BROKER_ERROR_TIMEOUT 12002
#define BROKER_ERROR_NAME_NOT_RESOLVED 12007
#define BROKER_ERROR_CANNOT_CONNECT 12029
#define BROKER_ERROR_CONNECTION_ABORTED 12030
#define BROKER_ERROR_CONNECTION_RESET 12031
#define BROKER_ERROR_SECURE_FAILURE 12175
#define BROKER_ERROR_REPLY_TOO_LARGE 223

class CBrokerHttpClient {
public:
    CBrokerHttpClient() = default;
    CBrokerHttpClient(const CBrokerHttpClient&) = delete;
    CBrokerHttpClient& operator=(const CBrokerHttpClient&) = delete;
    ~CBrokerHttpClient();

    // A missing or empty proxy gives the system's configured access.
    BOOL OpenWithProxy(LPCTSTR lpszProxy, LPCTSTR lpszBypass);
    void Close();

    // Besides the system's trusted certificates; empty for none.
    void SetCAFile(LPCTSTR lpszCAFile) { m_strCAFile = lpszCAFile != NULL ? lpszCAFile : ""; }

    void SetRequestHeader(LPCTSTR lpszName, LPCTSTR lpszValue);
    // The HTTP status, 0 when none came back (see GetSystemError).
    int Post(LPCTSTR lpszURL, const BYTE* pBody, int nBodyLength, LPCTSTR lpszUser, LPCTSTR lpszPassword,
        DWORD dwTimeoutMs);

    // First pair whose name matches without case; empty when none.
    CString GetResponseHeader(LPCTSTR lpszName) const;
    BOOL IsReplyGzip() const;
    // Inflated length, 0 on failure; the caller frees the buffer with
    // Zpak2Free.
    DWORD InflateReply(LPBYTE* ppOut) const;

    const BYTE* GetReply() const { return m_reply.GetData(); }
    int GetReplyLength() const { return static_cast<int>(m_reply.GetSize()); }
    int GetStatus() const { return m_nStatus; }
    DWORD GetSystemError() const { return m_dwSystemError; }

private:
    static size_t OnHeader(char* pData, size_t nSize, size_t nCount, void* pUser);
    static size_t OnBody(char* pData, size_t nSize, size_t nCount, void* pUser);
    static size_t OnRead(char* pBuffer, size_t nSize, size_t nCount, void* pUser);

    void* m_pCurl = NULL;
    CString m_strProxy;
    CString m_strBypass;
    CString m_strCAFile;
    CByteArray m_reply;
    const BYTE* m_pBody = NULL; // what is left to send of the request's body
    size_t m_nBodyLeft = 0;
    int m_nStatus = 0;
    DWORD m_dwSystemError = 0;
    BOOL m_bReplyTooLarge = FALSE;
    BOOL m_bHeadersDone = FALSE;
    CStringArray m_responseHeaders; // name, value, name, value, ...
    CStringArray m_requestHeaders;
};
