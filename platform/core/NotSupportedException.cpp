#include "platform/core/NotSupportedException.h"

IMPLEMENT_DYNAMIC(CNotSupportedException, CSimpleException)

CNotSupportedException::CNotSupportedException() : CSimpleException("The operation is not supported.", TRUE)
{
}

CNotSupportedException::CNotSupportedException(BOOL bAutoDelete)
    : CSimpleException("The operation is not supported.", bAutoDelete)
{
}

void AFXAPI AfxThrowNotSupportedException()
{
    throw new CNotSupportedException();
}
