#include "platform/core/MemoryException.h"

IMPLEMENT_DYNAMIC(CMemoryException, CSimpleException)

CMemoryException::CMemoryException() : CSimpleException("Out of memory.", TRUE)
{
}

CMemoryException::CMemoryException(BOOL bAutoDelete) : CSimpleException("Out of memory.", bAutoDelete)
{
}

void AFXAPI AfxThrowMemoryException()
{
    static CMemoryException preallocated(FALSE);
    throw &preallocated;
}
