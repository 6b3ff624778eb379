// One SQLite database handle. Every failure is a CppSQLite3Exception.
#pragma once

#include "pages/store/CppSQLite3Command.h"
#include "pages/store/CppSQLite3Cursor.h"
#include "pages/store/CppSQLite3Grid.h"

class CppSQLite3Connection {
public:
    CppSQLite3Connection() = default;
    CppSQLite3Connection(const CppSQLite3Connection&) = delete;
    CppSQLite3Connection& operator=(const CppSQLite3Connection&) = delete;
    virtual ~CppSQLite3Connection();

    // Paths in either separator form.
    void Open(LPCTSTR pszFile);
    // The file relative to the folder; the current folder stays as it is.
    void Open(LPCTSTR pszFolder, LPCTSTR pszFile);
    void Close();
    BOOL IsOpen() const { return m_pDB != NULL; }

    BOOL HasTable(LPCTSTR pszTable);
    CppSQLite3Command Prepare(LPCTSTR pszSQL);
    int ExecUpdate(LPCTSTR pszSQL);
    CppSQLite3Cursor ExecQuery(LPCTSTR pszSQL);
    int ExecScalar(LPCTSTR pszSQL, int nNullValue = 0);
    CppSQLite3Grid GetGrid(LPCTSTR pszSQL);

    LONGLONG GetLastRowId() const;
    void SetBusyWait(int nMillisecs);
    BOOL IsAutoCommit();

private:
    void CheckConnection() const;
    sqlite3_stmt* Compile(LPCTSTR pszSQL);
    static int FirstIntOf(CppSQLite3Cursor& cursor, int nNullValue);

    sqlite3* m_pDB = NULL;
    int m_nBusyWaitMs = 60000;
};
