// The logins of another account of the active brokerage service: main-window
// commands 6422 (the relogin dialog, CMgrZK2::LoginOtherAccount) and 11069
// (the futures and options login of the user's account), and the steps both
// share.
#pragma once

#include "outside/ZKProxy2/ZKProxy2.h"

class CMgrZK2;

// The active service's configuration; none (logged and shown) when the
// service gives none, also none without an active service.
CTSPtr<ITSConfig> OtherAccountConfig();
// After the login: the forced password change of the account logged in.
void CheckOtherAccountPassword(CMgrZK2* pTrade);
