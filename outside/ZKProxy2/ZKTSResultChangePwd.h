// CZKTSResultChangePwd: the trading server's answer to a password change.
#pragma once

#include "outside/ZKProxy2/TSResultChangePwd.h"

class CZKTSResultChangePwd : public CTSRefCounted<ITSResultChangePwd> {
public:
    CZKTSResultChangePwd(int nCode, LPCTSTR lpszErrorCode, LPCTSTR lpszErrorDesc)
        : m_nCode(nCode)
        , m_strErrorCode(lpszErrorCode)
        , m_strErrorDesc(lpszErrorDesc)
    {
    }

    int GetCode() override { return m_nCode; }
    CString GetErrorCode() override { return m_strErrorCode; }
    CString GetErrorDesc() override { return m_strErrorDesc; }

private:
    int m_nCode;
    CString m_strErrorCode;
    CString m_strErrorDesc;
};
