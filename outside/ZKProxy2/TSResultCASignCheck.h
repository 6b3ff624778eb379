// ITSResultCASignCheck: the answer to a certificate sign check.
#pragma once

#include "outside/ZKProxy2/TSUnknown.h"
#include "platform/core/String.h"

class ITSResultCASignCheck : public ITSUnknown {
public:
    // 0 when the signature was accepted.
    virtual int GetState() = 0;
    virtual CString GetMessage() = 0;

protected:
    ~ITSResultCASignCheck() = default;
};
