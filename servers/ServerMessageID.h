// Whom a server text message is for, by its ID element's type: 1 this
// application, 2 the user's full id, 3 the leading characters of it, and in
// the broker edition 4 and 5 a trade account ("<account type>,<trade ID>",
// the trade ID whole or, for 5, as its beginning). Any other type is for
// nobody here.
#pragma once

#include "platform/afx.h"

BOOL IsServerMessageForUser(int nIDType, const CString& strID, BOOL bBrokerEdition);
