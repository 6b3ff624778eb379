#include "platform/core/InvalidArgException.h"

IMPLEMENT_DYNAMIC(CInvalidArgException, CSimpleException)

CInvalidArgException::CInvalidArgException() : CSimpleException("An invalid argument was given.", TRUE)
{
}

CInvalidArgException::CInvalidArgException(BOOL bAutoDelete)
    : CSimpleException("An invalid argument was given.", bAutoDelete)
{
}

void AFXAPI AfxThrowInvalidArgException()
{
    throw new CInvalidArgException();
}
