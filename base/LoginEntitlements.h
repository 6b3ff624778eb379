// What the logged-in user may see and use: the authorised exchanges, their
// real-time counterparts and the functions open to the trade type.
#pragma once

#include "platform/afx.h"

// FALSE only for function 14 while the trade type is 0 or 4.
BOOL IsFunctionAllowed(int nFunction);
// The login server's item 28 for the key as a number; TRUE when it is not 0.
BOOL GetLoginInfoInt(LPCTSTR lpszKey, int* pValue);
// From the user value "EXCHAUTH"; exchange 12 only where it has a
// real-time counterpart other than itself, every other exchange only where
// it has none.
void LoadExchangeAuthorizations();
// The same from an "EXCHAUTH" text.
void LoadExchangeAuthorizationsFrom(const CString& strExchAuth);
BOOL IsExchangeAuthorized(int nExchID);
