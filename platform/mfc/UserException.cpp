#include "platform/mfc/UserException.h"

IMPLEMENT_DYNAMIC(CUserException, CException)

CUserException::CUserException() : CException(TRUE)
{
}

void AFXAPI AfxThrowUserException()
{
    throw new CUserException();
}
