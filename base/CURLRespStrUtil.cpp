#include "base/CURLRespStrUtil.h"

#include "base/HttpClient.h"

namespace {
const DWORD kTimeoutMs = 10000;
const int kStatusOK = 200;
}

CString CURLRespStrUtil::GetRespStr(LPCTSTR lpszUrl, CString& strError, LPCTSTR lpszKey)
{
    strError.Empty();
    CHttpClient client;
    if (!client.Open()) {
        strError = "no handle";
        return CString();
    }
    client.SetTimeouts(kTimeoutMs, kTimeoutMs);
    if (lpszKey != NULL && *lpszKey != '\0')
        client.SetRequestHeader("ZNKEY", lpszKey);
    const int nStatus = client.Request(lpszUrl, NULL, NULL);
    CString strReply;
    if (nStatus == kStatusOK && client.GetData() != NULL)
        strReply = CString(reinterpret_cast<const char*>(client.GetData()), client.GetDataLength());
    else
        strError.Format("status %d", nStatus);
    client.Close();
    return strReply;
}
