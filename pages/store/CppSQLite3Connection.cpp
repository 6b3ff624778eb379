/*
 * Opens an SQLite database and runs SQL on it, either directly or through prepared commands.
 * Cursors and commands made here work on the connection's handle, so they have to be gone before
 * Close. Result codes from SQLite are turned into exceptions, with the message read from the
 * handle or from the call itself.
 */
#include "pages/store/CppSQLite3Connection.h"

#include "pages/store/CppSQLite3Exception.h"
#include "platform/core/PathMap.h"

#include <sqlite3.h>
#include <string>

CppSQLite3Connection::~CppSQLite3Connection()
{
    // An exception leaving a destructor would end the program, so a failed close is dropped here.
    try {
        Close();
    } catch (const CppSQLite3Exception&) {
    }
}

void CppSQLite3Connection::Open(LPCTSTR pszFile)
{
    // Names that start with a colon, such as ":memory:", are SQLite's own and must not be
    // converted as paths.
    std::string path = (pszFile != NULL && pszFile[0] == ':') ? std::string(pszFile) : ZulNativePath(pszFile);
    sqlite3* pDB = NULL;
    int nRet = sqlite3_open(path.c_str(), &pDB);
    if (nRet != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails. The message is read from it
        // first, then the handle is closed; m_pDB is set only on success.
        CppSQLite3Exception e(nRet, sqlite3_errmsg(pDB));
        sqlite3_close(pDB);
        throw e;
    }
    m_pDB = pDB;
    // The wait time belongs to the handle, so a value set before Open is applied now.
    SetBusyWait(m_nBusyWaitMs);
}

void CppSQLite3Connection::Open(LPCTSTR pszFolder, LPCTSTR pszFile)
{
    CString strPath = pszFolder != NULL ? pszFolder : "";
    // Adds a separator only where one is needed: "data" and "a.db" give "data\a.db", and an empty
    // folder leaves the file name alone.
    if (!strPath.IsEmpty() && strPath.Right(1) != "\\" && strPath.Right(1) != "/")
        strPath += "\\";
    strPath += pszFile != NULL ? pszFile : "";
    Open(strPath);
}

void CppSQLite3Connection::Close()
{
    if (m_pDB == NULL)
        return;
    // SQLite refuses to close while statements are not finalized. m_pDB is then kept, so Close can
    // be tried again.
    if (sqlite3_close(m_pDB) != SQLITE_OK)
        throw CppSQLite3Exception(CPPSQLITE_ERROR, "Unable to close database");
    m_pDB = NULL;
}

void CppSQLite3Connection::CheckConnection() const
{
    if (m_pDB == NULL)
        throw CppSQLite3Exception(CPPSQLITE_ERROR, "Database not open");
}

sqlite3_stmt* CppSQLite3Connection::Compile(LPCTSTR pszSQL)
{
    CheckConnection();
    sqlite3_stmt* pVM = NULL;
    // Compiles only the first statement of the text; ExecUpdate runs them all.
    int nRet = sqlite3_prepare_v2(m_pDB, pszSQL, -1, &pVM, NULL);
    if (nRet != SQLITE_OK)
        throw CppSQLite3Exception(nRet, sqlite3_errmsg(m_pDB));
    return pVM;
}

CppSQLite3Command CppSQLite3Connection::Prepare(LPCTSTR pszSQL)
{
    CheckConnection();
    return CppSQLite3Command(m_pDB, Compile(pszSQL));
}

// A query without a row throws, while a row holding NULL gives nNullValue.
int CppSQLite3Connection::FirstIntOf(CppSQLite3Cursor& cursor, int nNullValue)
{
    if (cursor.IsAtEnd() || cursor.GetFieldCount() < 1)
        throw CppSQLite3Exception(CPPSQLITE_ERROR, "Invalid scalar query");
    return cursor.GetIntField(0, nNullValue);
}

BOOL CppSQLite3Connection::HasTable(LPCTSTR pszTable)
{
    CheckConnection();
    // The name is bound, not pasted into the SQL, so quotes in it do no harm. The comparison is
    // case-sensitive, and temporary tables are not listed in sqlite_master.
    CppSQLite3Command cmd = Prepare("select count(*) from sqlite_master where type='table' and name=?");
    cmd.Bind(1, pszTable);
    CppSQLite3Cursor cursor = cmd.ExecQuery();
    return FirstIntOf(cursor, 0) > 0;
}

int CppSQLite3Connection::ExecUpdate(LPCTSTR pszSQL)
{
    CheckConnection();
    char* pszError = NULL;
    int nRet = sqlite3_exec(m_pDB, pszSQL, NULL, NULL, &pszError);
    if (nRet != SQLITE_OK)
        throw CppSQLite3Exception(nRet, pszError, true);
    // Counts the rows of the last INSERT, UPDATE or DELETE only, not the sum over several
    // statements. After other SQL, such as CREATE TABLE, it still shows the earlier count.
    return sqlite3_changes(m_pDB);
}

CppSQLite3Cursor CppSQLite3Connection::ExecQuery(LPCTSTR pszSQL)
{
    CheckConnection();
    sqlite3_stmt* pVM = Compile(pszSQL);
    // The first step is taken here, so the cursor starts on the first row or at the end.
    int nRet = sqlite3_step(pVM);
    if (nRet == SQLITE_DONE)
        return CppSQLite3Cursor(m_pDB, pVM, true);
    if (nRet == SQLITE_ROW)
        return CppSQLite3Cursor(m_pDB, pVM, false);
    // Finalizing frees the statement, which no cursor has taken, and returns the error code of the
    // failed step.
    nRet = sqlite3_finalize(pVM);
    throw CppSQLite3Exception(nRet, sqlite3_errmsg(m_pDB));
}

int CppSQLite3Connection::ExecScalar(LPCTSTR pszSQL, int nNullValue)
{
    CppSQLite3Cursor cursor = ExecQuery(pszSQL);
    return FirstIntOf(cursor, nNullValue);
}

CppSQLite3Grid CppSQLite3Connection::GetGrid(LPCTSTR pszSQL)
{
    CheckConnection();
    char* pszError = NULL;
    char** paszResults = NULL;
    int nRows = 0;
    int nCols = 0;
    // Reads the whole result into memory at once. The array starts with the column names, which
    // nRows does not count.
    int nRet = sqlite3_get_table(m_pDB, pszSQL, &paszResults, &nRows, &nCols, &pszError);
    if (nRet != SQLITE_OK)
        throw CppSQLite3Exception(nRet, pszError, true);
    return CppSQLite3Grid(paszResults, nRows, nCols);
}

// Needs an open connection; gives 0 if nothing was inserted through it yet.
LONGLONG CppSQLite3Connection::GetLastRowId() const
{
    return sqlite3_last_insert_rowid(m_pDB);
}

void CppSQLite3Connection::SetBusyWait(int nMillisecs)
{
    m_nBusyWaitMs = nMillisecs;
    if (m_pDB != NULL)
        sqlite3_busy_timeout(m_pDB, m_nBusyWaitMs);
}

BOOL CppSQLite3Connection::IsAutoCommit()
{
    CheckConnection();
    // FALSE while a transaction started with BEGIN is open.
    return sqlite3_get_autocommit(m_pDB) != 0;
}
