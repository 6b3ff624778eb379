/*
 * Runs a prepared SQLite statement: bind values, execute, reset, and bind again. The command
 * finalizes its statement and only borrows the database handle, which must stay open as long as
 * the command is in use. A moved-from or finished command has no statement, and its calls throw.
 */
#include "pages/store/CppSQLite3Command.h"

#include "pages/store/CppSQLite3Exception.h"

#include <sqlite3.h>
#include <utility>

CppSQLite3Command::CppSQLite3Command(CppSQLite3Command&& other) noexcept
    : m_pDB(other.m_pDB), m_pVM(std::exchange(other.m_pVM, nullptr))
{
}

CppSQLite3Command& CppSQLite3Command::operator=(CppSQLite3Command&& other) noexcept
{
    // The own statement is finalized before the other is taken over; without the self test,
    // assigning a command to itself would destroy it.
    if (this != &other) {
        if (m_pVM != NULL)
            sqlite3_finalize(m_pVM);
        m_pDB = other.m_pDB;
        m_pVM = std::exchange(other.m_pVM, nullptr);
    }
    return *this;
}

CppSQLite3Command::~CppSQLite3Command()
{
    if (m_pVM != NULL)
        sqlite3_finalize(m_pVM);
}

void CppSQLite3Command::CheckDB() const
{
    if (m_pDB == NULL)
        throw CppSQLite3Exception(CPPSQLITE_ERROR, "Database not open");
}

void CppSQLite3Command::CheckVM() const
{
    if (m_pVM == NULL)
        throw CppSQLite3Exception(CPPSQLITE_ERROR, "Null Virtual Machine pointer");
}

int CppSQLite3Command::ExecUpdate()
{
    CheckDB();
    CheckVM();
    int nRet = sqlite3_step(m_pVM);
    if (nRet == SQLITE_DONE) {
        int nRowsChanged = sqlite3_changes(m_pDB);
        // Resets the statement so that it can run again; the bound values stay in place.
        nRet = sqlite3_reset(m_pVM);
        if (nRet != SQLITE_OK)
            throw CppSQLite3Exception(nRet, sqlite3_errmsg(m_pDB));
        return nRowsChanged;
    }
    // After a failed step, sqlite3_reset returns that step's error code. A statement that delivers
    // a row also ends up here, as ExecUpdate accepts only one that is done after a single step.
    nRet = sqlite3_reset(m_pVM);
    throw CppSQLite3Exception(nRet, sqlite3_errmsg(m_pDB));
}

// Takes the first step here, so the cursor already stands on the first row or at the end. The last
// argument, false, leaves the statement with this command, which must outlive the cursor. Call
// Reset before binding new values, as SQLite refuses to bind on a statement in progress.
CppSQLite3Cursor CppSQLite3Command::ExecQuery()
{
    CheckDB();
    CheckVM();
    int nRet = sqlite3_step(m_pVM);
    if (nRet == SQLITE_DONE)
        return CppSQLite3Cursor(m_pDB, m_pVM, true, false);
    if (nRet == SQLITE_ROW)
        return CppSQLite3Cursor(m_pDB, m_pVM, false, false);
    nRet = sqlite3_reset(m_pVM);
    throw CppSQLite3Exception(nRet, sqlite3_errmsg(m_pDB));
}

void CppSQLite3Command::Bind(int nParam, LPCTSTR pszValue)
{
    CheckVM();
    // Parameters count from 1. SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer
    // may go after the call; a NULL pointer binds SQL NULL.
    int nRes = sqlite3_bind_text(m_pVM, nParam, pszValue, -1, SQLITE_TRANSIENT);
    if (nRes != SQLITE_OK)
        throw CppSQLite3Exception(nRes, "Error binding string param");
}

void CppSQLite3Command::Bind(int nParam, int nValue)
{
    CheckVM();
    int nRes = sqlite3_bind_int(m_pVM, nParam, nValue);
    if (nRes != SQLITE_OK)
        throw CppSQLite3Exception(nRes, "Error binding int param");
}

void CppSQLite3Command::Bind(int nParam, double fValue)
{
    CheckVM();
    int nRes = sqlite3_bind_double(m_pVM, nParam, fValue);
    if (nRes != SQLITE_OK)
        throw CppSQLite3Exception(nRes, "Error binding double param");
}

void CppSQLite3Command::Bind(int nParam, const BYTE* pBlobValue, int nLen)
{
    CheckVM();
    // A NULL pointer binds SQL NULL whatever nLen is; an empty blob needs a pointer that is not
    // NULL.
    int nRes = sqlite3_bind_blob(m_pVM, nParam, pBlobValue, nLen, SQLITE_TRANSIENT);
    if (nRes != SQLITE_OK)
        throw CppSQLite3Exception(nRes, "Error binding blob param");
}

void CppSQLite3Command::BindNull(int nParam)
{
    CheckVM();
    int nRes = sqlite3_bind_null(m_pVM, nParam);
    if (nRes != SQLITE_OK)
        throw CppSQLite3Exception(nRes, "Error binding NULL param");
}

// The name includes its prefix as written in the SQL, such as ":id". SQLite gives 0 for an unknown
// name, as real indexes start at 1.
int CppSQLite3Command::GetParamIndex(LPCTSTR pszParam)
{
    CheckVM();
    int nParam = sqlite3_bind_parameter_index(m_pVM, pszParam);
    if (nParam == 0) {
        CString strMsg;
        strMsg.Format("Parameter '%s' is not valid for this statement", pszParam);
        throw CppSQLite3Exception(CPPSQLITE_ERROR, static_cast<LPCTSTR>(strMsg));
    }
    return nParam;
}

void CppSQLite3Command::Reset()
{
    CheckVM();
    // Also reports the error of the last step, if that one failed.
    int nRet = sqlite3_reset(m_pVM);
    if (nRet != SQLITE_OK)
        throw CppSQLite3Exception(nRet, sqlite3_errmsg(m_pDB));
}

void CppSQLite3Command::Finish()
{
    CheckVM();
    int nRet = sqlite3_finalize(m_pVM);
    // Cleared before the throw, so that the destructor does not finalize the statement a second
    // time.
    m_pVM = NULL;
    if (nRet != SQLITE_OK)
        throw CppSQLite3Exception(nRet, sqlite3_errmsg(m_pDB));
}
