// The one text of the login server's quote-server information that the
// strategy store's side of the alert library is given.
#pragma once

#include "platform/core/String.h"

class CStrategyStoreAPI {
public:
    static CStrategyStoreAPI& Instance();

    // The fourth text of the quote-server record; empty when not logged in.
    CString GetServerText() const;

private:
    CStrategyStoreAPI() = default;
};
