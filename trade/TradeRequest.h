// What the terminal sends to web services besides the quote and trading
// servers: stamped and encrypted request texts, the "M1" request encryption
// with its two headers, and the check code a web page verifies a request by.
// The request key is mu.ini's [App] "RequestKey"; the check key is the
// install's own, Config/RequestCheck.key under the writable root (made at
// its first use, readable by its owner only), which the test brokerage reads
// too. Neither they nor the plain texts are logged.
#pragma once

#include "platform/afx.h"

// "Cancel", "Modify", "Order", "Detail"; "Unknow Trade" for any other id.
CString GetTradeKindName(int nTradeKind);
// "YYYYMMDD-HHMMSS" of a server time HHMMSS and a date YYYYMMDD.
CString FormatServerStamp(int nTime, int nDate);
// The stamp of today and the quote server's time; the cipher is URL-encoded.
// An empty key takes the request key.
BOOL EncryptRequestText(const CString& strPlain, CString& strStamp, CString& strCipher, CString strKey);
// Appends "X-YQ-EncMethod: M1" and "X-YQ-EncKey: <date>-<minute+second>"
// (each ending CR LF) to the headers; the body is the cipher text.
BOOL EncryptRequestM1(const CString& strPlain, CString& strHeaders, CString& strBody, DWORD& dwLength);
// Stamp of the local minute, the check code of the two values, the stamp and
// the account, and "<account>\n<plain>" encrypted with the check code; cipher
// and code URL-encoded. FALSE without the check key.
BOOL SignAndEncryptRequest(const CString& strFirst, LPCTSTR lpszSecond, const CString& strAccount,
    const CString& strPlain, CString& strStamp, CString& strCheck, CString& strCipher);
// The digest of "<check key>,<first>,<second>,<stamp>,<account>".
BOOL MakeRequestCheckCode(const CString& strFirst, LPCTSTR lpszSecond, const CString& strStamp,
    const CString& strAccount, CString& strCheck);
