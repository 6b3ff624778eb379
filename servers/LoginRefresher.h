// The refresh after a login: every setting table, every exchange's symbols
// and the groups, with a progress report before each step.
#pragma once

#include "base/Refresher.h"

class CLoginRefresher : public CRefresher {
public:
    // The server's abort as well, so that a call in progress returns.
    BOOL Stop() override;
    void Run() override;
};
