// ITSResultChangePwd: the answer to a password change.
#pragma once

#include "outside/ZKProxy2/TSUnknown.h"
#include "platform/core/String.h"

class ITSResultChangePwd : public ITSUnknown {
public:
    // 0 when the password was changed.
    virtual int GetCode() = 0;
    virtual CString GetErrorCode() = 0;
    virtual CString GetErrorDesc() = 0;

protected:
    ~ITSResultChangePwd() = default;
};
