// An operation the object does not support (a memory file asked to duplicate itself).
#pragma once

#include "platform/core/SimpleException.h"

class CNotSupportedException : public CSimpleException {
    DECLARE_DYNAMIC(CNotSupportedException)
public:
    CNotSupportedException();
    explicit CNotSupportedException(BOOL bAutoDelete);
};

[[noreturn]] void AFXAPI AfxThrowNotSupportedException();
