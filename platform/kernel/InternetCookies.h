// WinINet's cookie calls over one process-wide store. The store lives for this
// session only: nothing is written to disk, so a login cookie never rests in
// the clear, and a cookie with an expiry date lasts at most until the process
// ends (or until its date passes). Cookies are kept by host and path as
// browsers keep them: the host compared without case, the path as a prefix
// ending at a "/".
#pragma once

#include "platform/core/Types.h"

// lpszCookieName NULL or empty: lpszCookieData is "name=value", else it is the
// value; either may be followed by "; expires=...", "; max-age=...",
// "; path=...", "; domain=..." and "; secure". A date already past removes the
// cookie. FALSE with ERROR_INVALID_PARAMETER for an address without a host or
// a domain the host does not belong to.
BOOL InternetSetCookie(LPCTSTR lpszUrl, LPCTSTR lpszCookieName, LPCTSTR lpszCookieData);

// The cookies the address would carry, as "a=1; b=2", longer paths first and
// then in the order they were first set; with a name, only cookies of that
// name. *lpdwSize is the buffer's size; without a buffer it receives the size
// needed (with the NUL) and the answer is TRUE. A buffer that is too small
// gives FALSE, ERROR_INSUFFICIENT_BUFFER and the size needed; on success
// *lpdwSize is the length written without the NUL. No cookie: FALSE with
// ERROR_NO_MORE_ITEMS.
BOOL InternetGetCookie(LPCTSTR lpszUrl, LPCTSTR lpszCookieName, LPTSTR lpszCookieData, LPDWORD lpdwSize);

// Forgets every cookie: the end of the browsing session (a log-out, a test).
void ZulClearInternetCookies();
