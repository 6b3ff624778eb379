/*
 * Walks the rows of a statement that has already taken its first step, so a loop tests IsAtEnd,
 * reads fields and then calls NextRow. Fields are read by index from 0 or by column name, and the
 * named forms go through GetFieldIndex. Whether the cursor finalizes the statement on release
 * depends on m_bOwnVM: a cursor from a command gets false there. Text and blob pointers belong to
 * SQLite and last only until the next step, finalize or type conversion.
 */
#include "pages/store/CppSQLite3Cursor.h"

#include "pages/store/CppSQLite3Exception.h"

#include <cstring>
#include <sqlite3.h>
#include <utility>

CppSQLite3Cursor::CppSQLite3Cursor(sqlite3* pDB, sqlite3_stmt* pVM, bool bEof, bool bOwnVM)
    : m_pDB(pDB), m_pVM(pVM), m_bEof(bEof), m_nCols(sqlite3_column_count(pVM)), m_bOwnVM(bOwnVM)
{
}

CppSQLite3Cursor::CppSQLite3Cursor(CppSQLite3Cursor&& other) noexcept
    : m_pDB(other.m_pDB), m_pVM(std::exchange(other.m_pVM, nullptr)), m_bEof(other.m_bEof),
      m_nCols(other.m_nCols), m_bOwnVM(other.m_bOwnVM)
{
    // The source is left without a statement, so its destructor frees nothing and its calls throw.
    other.m_bEof = true;
}

CppSQLite3Cursor& CppSQLite3Cursor::operator=(CppSQLite3Cursor&& other) noexcept
{
    if (this != &other) {
        // Lets go of the current statement before the pointer is overwritten, or an owned one
        // would leak.
        Release();
        m_pDB = other.m_pDB;
        m_pVM = std::exchange(other.m_pVM, nullptr);
        m_bEof = std::exchange(other.m_bEof, true);
        m_nCols = other.m_nCols;
        m_bOwnVM = other.m_bOwnVM;
    }
    return *this;
}

CppSQLite3Cursor::~CppSQLite3Cursor()
{
    Release();
}

// Ignores the result of finalize, as it also runs in the destructor; Finish is the way to learn of
// an error.
void CppSQLite3Cursor::Release() noexcept
{
    if (m_pVM != NULL && m_bOwnVM)
        sqlite3_finalize(m_pVM);
    m_pVM = NULL;
}

void CppSQLite3Cursor::CheckVM() const
{
    if (m_pVM == NULL)
        throw CppSQLite3Exception(CPPSQLITE_ERROR, "Null Virtual Machine pointer");
}

void CppSQLite3Cursor::CheckIndex(int nField) const
{
    CheckVM();
    // SQLite's result is undefined for a column out of range, so the index is tested here first.
    if (nField < 0 || nField > m_nCols - 1)
        throw CppSQLite3Exception(CPPSQLITE_ERROR, "Invalid field index requested");
}

int CppSQLite3Cursor::GetFieldCount() const
{
    CheckVM();
    return m_nCols;
}

// Compares case-sensitively and takes the first match, so of two columns with the same name only
// the first is found. The search runs on each call; in a long loop, fetch the index once.
int CppSQLite3Cursor::GetFieldIndex(LPCTSTR pszField) const
{
    CheckVM();
    if (pszField != NULL) {
        for (int nField = 0; nField < m_nCols; nField++) {
            const char* pszName = sqlite3_column_name(m_pVM, nField);
            if (pszName != NULL && std::strcmp(pszField, pszName) == 0)
                return nField;
        }
    }
    throw CppSQLite3Exception(CPPSQLITE_ERROR, "Invalid field name requested");
}

LPCTSTR CppSQLite3Cursor::GetFieldName(int nCol) const
{
    CheckIndex(nCol);
    return sqlite3_column_name(m_pVM, nCol);
}

LPCTSTR CppSQLite3Cursor::GetFieldDeclType(int nCol) const
{
    CheckIndex(nCol);
    // NULL for a column that is an expression, such as count(*), and not a table column.
    return sqlite3_column_decltype(m_pVM, nCol);
}

int CppSQLite3Cursor::GetFieldDataType(int nCol) const
{
    CheckIndex(nCol);
    return sqlite3_column_type(m_pVM, nCol);
}

// Gives NULL for an SQL NULL, where GetStringField gives a substitute.
LPCTSTR CppSQLite3Cursor::GetFieldValue(int nField) const
{
    CheckIndex(nField);
    return reinterpret_cast<const char*>(sqlite3_column_text(m_pVM, nField));
}

LPCTSTR CppSQLite3Cursor::GetFieldValue(LPCTSTR pszField) const
{
    return GetFieldValue(GetFieldIndex(pszField));
}

int CppSQLite3Cursor::GetIntField(int nField, int nNullValue) const
{
    // The NULL test is needed because sqlite3_column_int gives 0 for NULL, the same as for a
    // stored 0. It comes first, as the type is no longer defined after a conversion. Text that is
    // no number also reads as 0.
    if (GetFieldDataType(nField) == SQLITE_NULL)
        return nNullValue;
    return sqlite3_column_int(m_pVM, nField);
}

int CppSQLite3Cursor::GetIntField(LPCTSTR pszField, int nNullValue) const
{
    return GetIntField(GetFieldIndex(pszField), nNullValue);
}

LONGLONG CppSQLite3Cursor::GetInt64Field(int nField, LONGLONG nNullValue) const
{
    // Use this for row ids and other values beyond 32 bits, which GetIntField would cut off.
    if (GetFieldDataType(nField) == SQLITE_NULL)
        return nNullValue;
    return sqlite3_column_int64(m_pVM, nField);
}

LONGLONG CppSQLite3Cursor::GetInt64Field(LPCTSTR pszField, LONGLONG nNullValue) const
{
    return GetInt64Field(GetFieldIndex(pszField), nNullValue);
}

double CppSQLite3Cursor::GetFloatField(int nField, double fNullValue) const
{
    if (GetFieldDataType(nField) == SQLITE_NULL)
        return fNullValue;
    return sqlite3_column_double(m_pVM, nField);
}

double CppSQLite3Cursor::GetFloatField(LPCTSTR pszField, double fNullValue) const
{
    return GetFloatField(GetFieldIndex(pszField), fNullValue);
}

// For NULL the caller's own pointer comes back, so it must live as long as the result is used.
LPCTSTR CppSQLite3Cursor::GetStringField(int nField, LPCTSTR pszNullValue) const
{
    if (GetFieldDataType(nField) == SQLITE_NULL)
        return pszNullValue;
    return reinterpret_cast<const char*>(sqlite3_column_text(m_pVM, nField));
}

LPCTSTR CppSQLite3Cursor::GetStringField(LPCTSTR pszField, LPCTSTR pszNullValue) const
{
    return GetStringField(GetFieldIndex(pszField), pszNullValue);
}

const BYTE* CppSQLite3Cursor::GetBlobField(int nField, int& nLen) const
{
    CheckIndex(nField);
    // The blob is fetched before its size, so that the size belongs to this form of the value.
    // NULL and an empty blob both give a NULL pointer and length 0; IsFieldNull tells them apart.
    const BYTE* pData = static_cast<const BYTE*>(sqlite3_column_blob(m_pVM, nField));
    nLen = sqlite3_column_bytes(m_pVM, nField);
    return pData;
}

const BYTE* CppSQLite3Cursor::GetBlobField(LPCTSTR pszField, int& nLen) const
{
    return GetBlobField(GetFieldIndex(pszField), nLen);
}

BOOL CppSQLite3Cursor::IsFieldNull(int nField) const
{
    return GetFieldDataType(nField) == SQLITE_NULL;
}

BOOL CppSQLite3Cursor::IsFieldNull(LPCTSTR pszField) const
{
    return IsFieldNull(GetFieldIndex(pszField));
}

// TRUE right from the start for a query without rows.
BOOL CppSQLite3Cursor::IsAtEnd() const
{
    CheckVM();
    return m_bEof;
}

void CppSQLite3Cursor::NextRow()
{
    CheckVM();
    int nRet = sqlite3_step(m_pVM);
    // The statement is kept at the end, so the column names can still be read. Do not step
    // further: current SQLite would start the query again.
    if (nRet == SQLITE_DONE) {
        m_bEof = true;
    } else if (nRet != SQLITE_ROW) {
        nRet = sqlite3_finalize(m_pVM);
        m_pVM = NULL;
        throw CppSQLite3Exception(nRet, sqlite3_errmsg(m_pDB));
    }
}

void CppSQLite3Cursor::Finish()
{
    // A borrowed statement is left alone for its command to reset or finish. An owned one is
    // finalized, after which the other calls throw; a second Finish does nothing.
    if (m_bOwnVM && m_pVM != NULL) {
        int nRet = sqlite3_finalize(m_pVM);
        m_pVM = NULL;
        if (nRet != SQLITE_OK)
            throw CppSQLite3Exception(nRet, sqlite3_errmsg(m_pDB));
    }
}
