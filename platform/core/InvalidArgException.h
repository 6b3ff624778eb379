// A call with an argument it cannot take.
#pragma once

#include "platform/core/SimpleException.h"

class CInvalidArgException : public CSimpleException {
    DECLARE_DYNAMIC(CInvalidArgException)
public:
    CInvalidArgException();
    explicit CInvalidArgException(BOOL bAutoDelete);
};

[[noreturn]] void AFXAPI AfxThrowInvalidArgException();
