// An HTTP or HTTPS client over libcurl: the handle that every download goes
// through, and a general GET whose answer stays in memory. https is told by
// the scheme, whatever the port, and checks the certificate and the host.
#pragma once

#include "platform/afx.h"

#include <vector>

class CHttpClient {
public:
    CHttpClient();
    ~CHttpClient();
    CHttpClient(const CHttpClient&) = delete;
    CHttpClient& operator=(const CHttpClient&) = delete;

    // Every download needs an open handle; its users open it before and
    // close it after.
    BOOL Open();
    void Close();
    BOOL IsOpen() const { return m_pCurl != NULL; }

    // An empty name is ignored; an exactly matching name gets the new value.
    void SetRequestHeader(LPCTSTR lpszName, LPCTSTR lpszValue);
    void RemoveRequestHeader(LPCTSTR lpszName);
    void ClearRequestHeaders();

    // GET into memory; the status, 0 when none came (not http or https, no
    // open handle, no answer) or the answer broke off or passed 32 MB, its
    // body then dropped.
    int Request(LPCTSTR lpszUrl, LPCTSTR lpszUser, LPCTSTR lpszPassword);
    void ResetResponse();
    int GetStatusCode() const { return m_nStatus; }
    int GetDataLength() const { return static_cast<int>(m_body.size()); }
    const BYTE* GetData() const { return m_body.empty() ? NULL : m_body.data(); }
    // The first response header of that name, without case; empty when none.
    CString GetResponseHeader(LPCTSTR lpszName) const;
    // FALSE, nothing kept, past the 32 MB an answer in memory may hold.
    BOOL SaveData(const BYTE* pData, int nLength);

    // Certificates trusted besides the system's, as a PEM file.
    void SetCAFile(LPCTSTR lpszPath) { m_strCAFile = lpszPath != NULL ? lpszPath : ""; }
    // How long a connection may take to come up, and a transfer may go
    // without a byte before it counts as failed.
    void SetTimeouts(DWORD dwConnectMs, DWORD dwStallMs);

    // "http" and "https" only, at most 2047 characters.
    static BOOL IsHttpUrl(const CString& strUrl);

protected:
    // Sets up a GET of the URL on the handle with the request headers (and
    // pExtra's pairs after them) and the response header collector; the
    // caller adds its body handling. NULL without an open handle.
    void* PrepareGet(const CString& strUrl, LPCTSTR lpszUser, LPCTSTR lpszPassword, const CStringArray* pExtra = NULL);
    // The body is as long as the answer's Content-Length, or it gave none.
    BOOL BodyHasItsLength() const;
    // Performs the prepared transfer; the curl result code.
    int Perform(void* pCurl);
    // The header block of the final response is complete.
    virtual BOOL OnHeadersDone() { return TRUE; }

    DWORD m_dwStallMs;
    // Name and value pairs: even index the name, the following odd one its value.
    CStringArray m_responseHeaders;
    CStringArray m_requestHeaders;
    int m_nStatus;

private:
    static size_t OnHeader(char* pData, size_t nSize, size_t nCount, void* pUser);
    static size_t OnMemoryBody(char* pData, size_t nSize, size_t nCount, void* pUser);

    void* m_pCurl;
    void* m_pHeaderList;
    std::vector<BYTE> m_body;
    CString m_strCAFile;
    DWORD m_dwConnectMs;
};
