#include "trade/TradeRequest.h"

#include "base/AppContext.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muUtil/EncryptEngine.h"
#include "outside/muUtil/UrlEncoder.h"
#include "platform/kernel/AppPaths.h"
#include "platform/kernel/InstallKey.h"

namespace {

CString RequestSetting(LPCTSTR lpszKey)
{
    char szValue[256] = {};
    ::GetPrivateProfileString("App", lpszKey, "", szValue, sizeof(szValue), GetMuIniPath());
    return szValue;
}

int DateNumber(const CTime& now)
{
    return now.GetYear() * 10000 + now.GetMonth() * 100 + now.GetDay();
}

}

CString GetTradeKindName(int nTradeKind)
{
    switch (nTradeKind) {
    case 6901:
    case 6905:
    case 6906:
        return "Cancel";
    case 6902:
        return "Modify";
    case 6904:
    case 6907:
    case 6908:
        return "Order";
    case 6914:
        return "Detail";
    default:
        return "Unknow Trade";
    }
}

CString FormatServerStamp(int nTime, int nDate)
{
    CString strStamp;
    strStamp.Format("%.4d%.2d%.2d-%.2d%.2d%.2d", nDate / 10000, nDate % 10000 / 100, nDate % 100, nTime / 10000,
        nTime / 100 % 100, nTime % 100);
    return strStamp;
}

BOOL EncryptRequestText(const CString& strPlain, CString& strStamp, CString& strCipher, CString strKey)
{
    if (strKey.IsEmpty())
        strKey = RequestSetting("RequestKey");
    CTime now = CTime::GetCurrentTime();
    // Without the quote server's time the stamp takes the local one, not a
    // negative number.
    int nTime = ZNGetServerTime();
    if (nTime < 0 || nTime > 235959)
        nTime = now.GetHour() * 10000 + now.GetMinute() * 100 + now.GetSecond();
    strStamp = FormatServerStamp(nTime, DateNumber(now));
    CEncryptEngine engine;
    if (engine.Init() < 0)
        return FALSE;
    CString strSeed;
    if (engine.GenSeed(strStamp + strKey, strSeed) < 0)
        return FALSE;
    if (engine.EncryptMessage(strSeed, strPlain, strCipher) < 0)
        return FALSE;
    strCipher = CUrlEncoder::Encode(strCipher);
    return TRUE;
}

BOOL EncryptRequestM1(const CString& strPlain, CString& strHeaders, CString& strBody, DWORD& dwLength)
{
    CEncryptEngine engine;
    if (engine.Init() < 0)
        return FALSE;
    CTime now = CTime::GetCurrentTime();
    const int nFirst = DateNumber(now);
    const int nSecond = now.GetSecond() + now.GetMinute();
    if (engine.GenSeed(nFirst, nSecond) < 0)
        return FALSE;
    BYTE* pOut = NULL;
    int nOut = 0;
    if (engine.EncryptData(strPlain.GetString(), strPlain.GetLength(), &pOut, &nOut) < 0)
        return FALSE;
    strHeaders.AppendFormat("X-YQ-EncMethod: %s\r\n", "M1");
    strHeaders.AppendFormat("X-YQ-EncKey: %d-%d\r\n", nFirst, nSecond);
    strBody = CString(reinterpret_cast<const char*>(pOut), nOut);
    dwLength = static_cast<DWORD>(nOut);
    CEncryptEngine::FreeBuffer(pOut);
    return TRUE;
}

BOOL SignAndEncryptRequest(const CString& strFirst, LPCTSTR lpszSecond, const CString& strAccount,
    const CString& strPlain, CString& strStamp, CString& strCheck, CString& strCipher)
{
    CEncryptEngine engine;
    if (engine.Init() < 0)
        return FALSE;
    CTime now = CTime::GetCurrentTime();
    strStamp.Format("%4d%02d%02d%02d%02d", now.GetYear(), now.GetMonth(), now.GetDay(), now.GetHour(),
        now.GetMinute());
    if (!MakeRequestCheckCode(strFirst, lpszSecond, strStamp, strAccount, strCheck))
        return FALSE;
    // The account rides sealed under the check code, which signs it.
    engine.EncryptMessage(strCheck, strAccount + "\n" + strPlain, strCipher);
    strCipher = CUrlEncoder::Encode(strCipher);
    strCheck = CUrlEncoder::Encode(strCheck);
    return TRUE;
}

BOOL MakeRequestCheckCode(const CString& strFirst, LPCTSTR lpszSecond, const CString& strStamp,
    const CString& strAccount, CString& strCheck)
{
    CEncryptEngine engine;
    std::string key;
    const std::string path = ZulWritableRoot() + "/Config/" + kZulRequestCheckKeyFile;
    if (engine.Init() < 0 || !ZulInstallKeyText(path, kZulRequestCheckKeyBytes, &key))
        return FALSE;
    CString strText;
    strText.Format("%s,%s,%s,%s,%s", key.c_str(), (LPCTSTR)strFirst, lpszSecond != NULL ? lpszSecond : "",
        (LPCTSTR)strStamp, (LPCTSTR)strAccount);
    engine.HashMessage(strText, strCheck);
    return TRUE;
}
