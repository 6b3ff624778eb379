#include "connector/BrokerTransport.h"

#include "connector/BrokerCrypto.h"
#include "connector/BrokerHttpClient.h"
#include "connector/ServerClock.h"
#include "connector/UrlCoding.h"
#include "outside/MULog/MULog.h"
#include "outside/MULog/MULogText.h"
#include "outside/Zpak2/Zpak2.h"
#include "platform/kernel/TickCount.h"

#include <cstring>

namespace {

const CMULog s_log(MULOG_CHANNEL_MU);
const int kSlowCallMs = 1000;

const char* const kSecretFields[] = { "u4", "t1", "ca0", "ca1", "ca2", "ca3", "ca5" };

bool IsSecretField(const CString& name)
{
    for (const char* secret : kSecretFields)
        if (name == secret)
            return true;
    return false;
}

// Value of the first header pair whose name matches without case.
CString FindHeader(const CStringArray& headers, LPCTSTR lpszName)
{
    for (INT_PTR i = 0; i + 1 < headers.GetSize(); i += 2)
        if (headers[i].CompareNoCase(lpszName) == 0)
            return headers[i + 1];
    return CString();
}

BOOL HasGzipEncoding(const CStringArray& headers)
{
    CString value = FindHeader(headers, "Content-Encoding");
    value.MakeLower();
    return value.Find("gzip") >= 0;
}

} // namespace

CBrokerTransport::CBrokerTransport(BOOL bEncryptDirect, BOOL bEncryptSocket, LPCTSTR lpszMethod)
    : m_bEncryptDirect(bEncryptDirect)
    , m_bEncryptSocket(bEncryptSocket)
    , m_strMethod(lpszMethod != NULL && *lpszMethod != '\0' ? lpszMethod : "M1")
{
    const CBrokerCrypto* pCrypto = GetBrokerCrypto();
    if (pCrypto != NULL)
        m_strCAFile = pCrypto->GetKeys().GetCAFile();
}

void CBrokerTransport::SetProxyInfo(LPCTSTR lpszProxy, LPCTSTR lpszBypass, LPCTSTR lpszText3, LPCTSTR lpszText4)
{
    m_strProxy = lpszProxy != NULL ? lpszProxy : "";
    m_strBypass = lpszBypass != NULL ? lpszBypass : "";
    m_strText3 = lpszText3 != NULL ? lpszText3 : "";
    m_strText4 = lpszText4 != NULL ? lpszText4 : "";
}

CString CBrokerTransport::LogForm(const CString& body)
{
    CString out;
    int start = 0;
    while (start <= body.GetLength()) {
        int end = body.Find('&', start);
        if (end < 0)
            end = body.GetLength();
        CString pair = body.Mid(start, end - start);
        int eq = pair.Find('=');
        CString name = eq < 0 ? pair : pair.Left(eq);
        if (start != 0)
            out += '&';
        if (eq >= 0 && IsSecretField(name))
            out += name + "=***";
        else
            out += UrlDecode(pair);
        start = end + 1;
    }
    return out;
}

BOOL CBrokerTransport::PrepareBody(const CBrokerCall& call, BOOL bSwitch, CStringArray& headers,
    CByteArray& body) const
{
    body.RemoveAll();
    if (bSwitch && call.m_bEncrypt && m_strMethod == "M1") {
        const CBrokerCrypto* pCrypto = GetBrokerCrypto();
        if (pCrypto == NULL)
            return FALSE;
        return pCrypto->EncryptRequestM1(call.m_strBody + "&Enc=" + m_strMethod, GetServerNow(), body, headers)
            == S_OK;
    }
    body.SetSize(call.m_strBody.GetLength());
    if (call.m_strBody.GetLength() != 0)
        std::memcpy(body.GetData(), call.m_strBody.GetString(), static_cast<size_t>(call.m_strBody.GetLength()));
    return TRUE;
}

BOOL CBrokerTransport::DecodeReply(BYTE* pData, int nLength, const CString& encMethod, const CString& encKey,
    CString& text) const
{
    if (encMethod == "M1") {
        const CBrokerCrypto* pCrypto = GetBrokerCrypto();
        return pCrypto != NULL && pCrypto->DecryptReplyM1(encKey, pData, nLength, text) == S_OK;
    }
    text = CString(reinterpret_cast<LPCSTR>(pData), nLength);
    return TRUE;
}

BOOL CBrokerTransport::Send(CBrokerCall& call) const
{
    CBrokerHttpClient client;
    if (!client.OpenWithProxy(m_strProxy, m_strBypass))
        return FALSE;
    client.SetCAFile(m_strCAFile);
    if (m_bAcceptGzip)
        client.SetRequestHeader("Accept-Encoding", "gzip");

    ULONGLONG start = GetTickCount64();
    BrokerFailure failure = BROKER_FAILURE_OTHER;
    BOOL bFailed = FALSE;
    CStringArray headers;
    CByteArray body;
    if (!PrepareBody(call, m_bEncryptDirect, headers, body)) {
        failure = BROKER_FAILURE_ENCRYPT;
        bFailed = TRUE;
    }
    if (!bFailed) {
        if (headers.GetSize() > 0 && headers.GetSize() % 2 == 0)
            for (INT_PTR i = 0; i < headers.GetSize(); i += 2)
                client.SetRequestHeader(headers[i], headers[i + 1]);
        CString length;
        length.Format("%d", static_cast<int>(body.GetSize()));
        client.SetRequestHeader("Content-Type", "application/x-www-form-urlencoded");
        client.SetRequestHeader("Content-Length", length);
        int nStatus = client.Post(call.m_strURL, body.GetData(), static_cast<int>(body.GetSize()), NULL, NULL,
            static_cast<DWORD>(call.m_nTimeout) * 1000);
        if (nStatus == 0) {
            failure = BROKER_FAILURE_NETWORK;
            bFailed = TRUE;
        } else {
            if (nStatus != 200) {
                failure = BROKER_FAILURE_STATUS;
                bFailed = TRUE;
            }
            CString text;
            if (client.IsReplyGzip()) {
                LPBYTE pInflated = NULL;
                DWORD dwLength = client.InflateReply(&pInflated);
                if (pInflated == NULL || dwLength == 0) {
                    failure = BROKER_FAILURE_INFLATE;
                    bFailed = TRUE;
                } else if (!DecodeReply(pInflated, static_cast<int>(dwLength), client.GetResponseHeader("X-YQ-EncMethod"),
                               client.GetResponseHeader("X-YQ-EncKey"), text)) {
                    failure = BROKER_FAILURE_DECRYPT;
                    bFailed = TRUE;
                }
                Zpak2Free(pInflated);
            } else {
                CByteArray reply;
                reply.SetSize(client.GetReplyLength() + 1);
                if (client.GetReplyLength() != 0)
                    std::memcpy(reply.GetData(), client.GetReply(), static_cast<size_t>(client.GetReplyLength()));
                reply[client.GetReplyLength()] = 0;
                if (!DecodeReply(reply.GetData(), client.GetReplyLength(), client.GetResponseHeader("X-YQ-EncMethod"),
                        client.GetResponseHeader("X-YQ-EncKey"), text)) {
                    failure = BROKER_FAILURE_DECRYPT;
                    bFailed = TRUE;
                }
            }
            if (!bFailed)
                call.m_strReply = text;
        }
    }
    call.m_nDuration = static_cast<int>(GetTickCount64() - start);
    if (bFailed)
        call.SetFailure(failure, client.GetSystemError(), client.GetStatus());
    // Every call's time is a routine summary; a slow one is a step the day's
    // log shows.
    s_log(call.m_nDuration > kSlowCallMs ? MULOG_LEVEL_TRACE : MULOG_LEVEL_SUMMARY)
        .Write("TimeCost: %d ms, URL: %s?%s", call.m_nDuration, call.m_strURL.GetString(),
        MULogTyped(call.LoggedBody(), MULOG_RECORD_MAX));
    client.Close();
    return !bFailed;
}

BOOL CBrokerTransport::PrepareSocketCall(CBrokerCall& call, CStringArray& headers, BYTE*& pBody, DWORD& dwLength) const
{
    pBody = NULL;
    dwLength = 0;
    CByteArray body;
    if (!PrepareBody(call, m_bEncryptSocket, headers, body)) {
        call.SetFailure(BROKER_FAILURE_ENCRYPT, 0, 0);
        return FALSE;
    }
    headers.Add("Accept-Encoding");
    headers.Add("gzip");
    pBody = new BYTE[static_cast<size_t>(body.GetSize()) + 1];
    if (body.GetSize() != 0)
        std::memcpy(pBody, body.GetData(), static_cast<size_t>(body.GetSize()));
    pBody[body.GetSize()] = 0;
    dwLength = static_cast<DWORD>(body.GetSize());
    return TRUE;
}

BOOL CBrokerTransport::DecodeSocketReply(CBrokerCall& call, const CStringArray& headers) const
{
    CByteArray data;
    LPBYTE pInflated = NULL;
    BYTE* pBytes = NULL;
    int nLength = 0;
    if (HasGzipEncoding(headers)) {
        DWORD dwLength = call.m_pRawReply != NULL && call.m_nRawReplyLength > 0
            ? Zpak2A(call.m_pRawReply, static_cast<DWORD>(call.m_nRawReplyLength), &pInflated, BROKER_MAX_REPLY_SIZE)
            : 0;
        if (pInflated == NULL || dwLength == 0) {
            Zpak2Free(pInflated);
            call.SetFailure(BROKER_FAILURE_INFLATE, 0, 0);
            return FALSE;
        }
        pBytes = pInflated;
        nLength = static_cast<int>(dwLength);
    } else {
        nLength = call.m_pRawReply != NULL && call.m_nRawReplyLength > 0 ? call.m_nRawReplyLength : 0;
        data.SetSize(nLength + 1);
        if (nLength != 0)
            std::memcpy(data.GetData(), call.m_pRawReply, static_cast<size_t>(nLength));
        data[nLength] = 0;
        pBytes = data.GetData();
    }
    CString text;
    BOOL bOk = DecodeReply(pBytes, nLength, FindHeader(headers, "X-YQ-EncMethod"), FindHeader(headers, "X-YQ-EncKey"), text);
    Zpak2Free(pInflated);
    if (!bOk) {
        call.SetFailure(BROKER_FAILURE_DECRYPT, 0, 0);
        return FALSE;
    }
    call.m_strReply = text;
    return TRUE;
}
