// The rows of a stepped statement, one at a time. A cursor made by a
// connection owns its statement; one made by a command leaves it alone.
// Copying moves the statement to the copy.
#pragma once

#include "platform/afx.h"

struct sqlite3;
struct sqlite3_stmt;

class CppSQLite3Cursor {
public:
    CppSQLite3Cursor() = default;
    CppSQLite3Cursor(sqlite3* pDB, sqlite3_stmt* pVM, bool bEof, bool bOwnVM = true);
    CppSQLite3Cursor(CppSQLite3Cursor&& other) noexcept;
    CppSQLite3Cursor& operator=(CppSQLite3Cursor&& other) noexcept;
    virtual ~CppSQLite3Cursor();

    int GetFieldCount() const;
    int GetFieldIndex(LPCTSTR pszField) const;
    LPCTSTR GetFieldName(int nCol) const;
    LPCTSTR GetFieldDeclType(int nCol) const;
    int GetFieldDataType(int nCol) const;

    LPCTSTR GetFieldValue(int nField) const;
    LPCTSTR GetFieldValue(LPCTSTR pszField) const;
    int GetIntField(int nField, int nNullValue = 0) const;
    int GetIntField(LPCTSTR pszField, int nNullValue = 0) const;
    LONGLONG GetInt64Field(int nField, LONGLONG nNullValue = 0) const;
    LONGLONG GetInt64Field(LPCTSTR pszField, LONGLONG nNullValue = 0) const;
    double GetFloatField(int nField, double fNullValue = 0.0) const;
    double GetFloatField(LPCTSTR pszField, double fNullValue = 0.0) const;
    LPCTSTR GetStringField(int nField, LPCTSTR pszNullValue = "") const;
    LPCTSTR GetStringField(LPCTSTR pszField, LPCTSTR pszNullValue = "") const;
    const BYTE* GetBlobField(int nField, int& nLen) const;
    const BYTE* GetBlobField(LPCTSTR pszField, int& nLen) const;
    BOOL IsFieldNull(int nField) const;
    BOOL IsFieldNull(LPCTSTR pszField) const;

    BOOL IsAtEnd() const;
    void NextRow();
    void Finish();

private:
    void CheckVM() const;
    void CheckIndex(int nField) const;
    void Release() noexcept;

    sqlite3* m_pDB = NULL;
    sqlite3_stmt* m_pVM = NULL;
    bool m_bEof = true;
    int m_nCols = 0;
    bool m_bOwnVM = false;
};
