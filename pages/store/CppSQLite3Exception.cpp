#include "pages/store/CppSQLite3Exception.h"

#include <sqlite3.h>

CppSQLite3Exception::CppSQLite3Exception(int nErrCode, char* pszErrMess, bool bDeleteMsg) : m_nErrCode(nErrCode)
{
    Format(pszErrMess);
    if (bDeleteMsg && pszErrMess != NULL)
        sqlite3_free(pszErrMess);
}

CppSQLite3Exception::CppSQLite3Exception(int nErrCode, LPCTSTR pszErrMess) : m_nErrCode(nErrCode)
{
    Format(pszErrMess);
}

CppSQLite3Exception::CppSQLite3Exception(const CppSQLite3Exception& e)
    : m_nErrCode(e.m_nErrCode), m_strErrMess(e.m_strErrMess)
{
}

void CppSQLite3Exception::Format(LPCTSTR pszErrMess)
{
    m_strErrMess.Format("%s[%d]: %s", GetCodeName(m_nErrCode), m_nErrCode, pszErrMess != NULL ? pszErrMess : "");
}

LPCTSTR CppSQLite3Exception::GetCodeName(int nErrCode)
{
    static const char* const s_names[] = {"SQLITE_OK", "SQLITE_ERROR", "SQLITE_INTERNAL", "SQLITE_PERM",
        "SQLITE_ABORT", "SQLITE_BUSY", "SQLITE_LOCKED", "SQLITE_NOMEM", "SQLITE_READONLY", "SQLITE_INTERRUPT",
        "SQLITE_IOERR", "SQLITE_CORRUPT", "SQLITE_NOTFOUND", "SQLITE_FULL", "SQLITE_CANTOPEN", "SQLITE_PROTOCOL",
        "SQLITE_EMPTY", "SQLITE_SCHEMA", "SQLITE_TOOBIG", "SQLITE_CONSTRAINT", "SQLITE_MISMATCH", "SQLITE_MISUSE",
        "SQLITE_NOLFS", "SQLITE_AUTH", "SQLITE_FORMAT", "SQLITE_RANGE"};
    if (nErrCode >= 0 && nErrCode < static_cast<int>(sizeof(s_names) / sizeof(s_names[0])))
        return s_names[nErrCode];
    switch (nErrCode) {
    case SQLITE_ROW:
        return "SQLITE_ROW";
    case SQLITE_DONE:
        return "SQLITE_DONE";
    case CPPSQLITE_ERROR:
        return "CPPSQLITE_ERROR";
    default:
        return "UNKNOWN_ERROR";
    }
}
