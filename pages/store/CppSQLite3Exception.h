// The one error of the SQLite layer: a result code and a message formatted
// as "<code name>[<code>]: <text>".
#pragma once

#include "platform/afx.h"

// The layer's own errors.
#define CPPSQLITE_ERROR 1000

class CppSQLite3Exception {
public:
    // With bDeleteMsg the text was allocated by SQLite and is freed here.
    CppSQLite3Exception(int nErrCode, char* pszErrMess, bool bDeleteMsg = true);
    CppSQLite3Exception(int nErrCode, LPCTSTR pszErrMess);
    CppSQLite3Exception(const CppSQLite3Exception& e);
    CppSQLite3Exception& operator=(const CppSQLite3Exception& e) = default;
    virtual ~CppSQLite3Exception() = default;

    int GetErrorCode() const { return m_nErrCode; }
    LPCTSTR GetErrorMessage() const { return m_strErrMess; }

    static LPCTSTR GetCodeName(int nErrCode);

private:
    void Format(LPCTSTR pszErrMess);

    int m_nErrCode;
    CString m_strErrMess;
};
