#include "outside/muCommon/muCommon.h"

#include "platform/core/Exception.h"
#include "platform/core/FileException.h"

namespace {

struct ErrState {
    UINT nCode = MU_ERR_NONE;
    DWORD dwParam1 = 0;
    DWORD dwParam2 = 0;
    CString strText;
};

thread_local ErrState t_err;

} // namespace

void _muSetErrCode(UINT nCode, DWORD dwParam1, DWORD dwParam2)
{
    t_err.nCode = nCode;
    t_err.dwParam1 = dwParam1;
    t_err.dwParam2 = dwParam2;
    t_err.strText.Empty();
}

void _muSetErrException(CException* pException)
{
    _muSetErrCode(MU_ERR_EXCEPTION, 0, 0);
    if (pException == NULL)
        return;
    if (CFileException* pFile = dynamic_cast<CFileException*>(pException)) {
        t_err.dwParam1 = static_cast<DWORD>(pFile->m_cause);
        t_err.dwParam2 = static_cast<DWORD>(pFile->m_lOsError);
    }
    char text[512];
    if (pException->GetErrorMessage(text, sizeof(text)))
        t_err.strText = text;
}

void muResetErrCode()
{
    _muSetErrCode(MU_ERR_NONE, 0, 0);
}

UINT muGetErrCode()
{
    return t_err.nCode;
}

DWORD muGetErrParam1()
{
    return t_err.dwParam1;
}

DWORD muGetErrParam2()
{
    return t_err.dwParam2;
}

CString muGetErrString()
{
    CString text;
    if (t_err.nCode == MU_ERR_NONE)
        return text;
    if (!t_err.strText.IsEmpty())
        return t_err.strText;
    if (!text.LoadString(t_err.nCode))
        text.Format("Error %u", t_err.nCode);
    return text;
}
