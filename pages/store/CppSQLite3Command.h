// One prepared statement with its parameters, owned; copying moves it.
#pragma once

#include "pages/store/CppSQLite3Cursor.h"

class CppSQLite3Command {
public:
    // A command made this way holds nothing and throws on use until a prepared one is moved into
    // it.
    CppSQLite3Command() = default;
    // Takes over pVM, which the destructor finalizes; pDB stays the caller's.
    CppSQLite3Command(sqlite3* pDB, sqlite3_stmt* pVM) : m_pDB(pDB), m_pVM(pVM) {}
    CppSQLite3Command(CppSQLite3Command&& other) noexcept;
    CppSQLite3Command& operator=(CppSQLite3Command&& other) noexcept;
    virtual ~CppSQLite3Command();

    int ExecUpdate();
    CppSQLite3Cursor ExecQuery();

    void Bind(int nParam, LPCTSTR pszValue);
    void Bind(int nParam, int nValue);
    void Bind(int nParam, double fValue);
    void Bind(int nParam, const BYTE* pBlobValue, int nLen);
    void BindNull(int nParam);
    int GetParamIndex(LPCTSTR pszParam);
    // The overloads by name look the index up on each call and throw for an unknown name; in a
    // long loop, fetch the index once with GetParamIndex.
    void Bind(LPCTSTR pszParam, LPCTSTR pszValue) { Bind(GetParamIndex(pszParam), pszValue); }
    void Bind(LPCTSTR pszParam, int nValue) { Bind(GetParamIndex(pszParam), nValue); }
    void Bind(LPCTSTR pszParam, double fValue) { Bind(GetParamIndex(pszParam), fValue); }
    void Bind(LPCTSTR pszParam, const BYTE* pBlobValue, int nLen) { Bind(GetParamIndex(pszParam), pBlobValue, nLen); }
    void BindNull(LPCTSTR pszParam) { BindNull(GetParamIndex(pszParam)); }

    void Reset();
    void Finish();

private:
    void CheckDB() const;
    void CheckVM() const;

    // Borrowed, used for change counts and error texts.
    sqlite3* m_pDB = NULL;
    // Owned; NULL after a move or Finish.
    sqlite3_stmt* m_pVM = NULL;
};
