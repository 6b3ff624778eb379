// Out of memory. AfxThrowMemoryException throws one preallocated object, since
// allocating a new one may fail.
#pragma once

#include "platform/core/SimpleException.h"

class CMemoryException : public CSimpleException {
    DECLARE_DYNAMIC(CMemoryException)
public:
    CMemoryException();
    explicit CMemoryException(BOOL bAutoDelete);
};

[[noreturn]] void AFXAPI AfxThrowMemoryException();
