#include "pages/store/CppSQLite3Text.h"

#include "pages/store/CppSQLite3Exception.h"

#include <cstdarg>
#include <sqlite3.h>

CppSQLite3Text::~CppSQLite3Text()
{
    Clear();
}

LPCTSTR CppSQLite3Text::Format(LPCTSTR pszFormat, ...)
{
    Clear();
    va_list args;
    va_start(args, pszFormat);
    m_pBuf = sqlite3_vmprintf(pszFormat, args);
    va_end(args);
    if (m_pBuf == NULL)
        throw CppSQLite3Exception(CPPSQLITE_ERROR, "Cannot allocate memory");
    return m_pBuf;
}

void CppSQLite3Text::Clear()
{
    if (m_pBuf != NULL) {
        sqlite3_free(m_pBuf);
        m_pBuf = NULL;
    }
}
